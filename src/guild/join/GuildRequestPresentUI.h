#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class GuildRequestPresentUI : public Component {
    VOSK_COMPONENT(GuildRequestPresentUI, Component)

public:
    static inline Ref<GuildRequestPresentUI> Instance;
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
    void Send_C2S_Guild_InviteList() { VOSK_UNBUILT(); }
    void Send_C2S_Guild_JoinRequestList() { VOSK_UNBUILT(); }
};

inline void GuildRequestPresentUI::Declare(ClassInfo&) {}

}  // namespace vosk
