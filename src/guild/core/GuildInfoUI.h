#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class GuildInfoUI : public Component {
    VOSK_COMPONENT(GuildInfoUI, Component)

public:
    static inline Ref<GuildInfoUI> Instance;
    void Send_C2S_Guild_Alliance_List() { VOSK_UNBUILT(); }
};

inline void GuildInfoUI::Declare(ClassInfo&) {}

}  // namespace vosk
