#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class GuildUI : public WindowUI {
    VOSK_COMPONENT(GuildUI, WindowUI)

public:
    static inline Ref<GuildUI> Instance;
    void Send_C2S_Guild_Info() { VOSK_UNBUILT(); }
};

inline void GuildUI::Declare(ClassInfo&) {}

}  // namespace vosk
