#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class TeleportUI : public WindowUI {
    VOSK_COMPONENT(TeleportUI, WindowUI)

public:
    static inline Ref<TeleportUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
    bool isShowLocalMap = false;
};

inline void TeleportUI::Declare(ClassInfo&) {}

}  // namespace vosk
