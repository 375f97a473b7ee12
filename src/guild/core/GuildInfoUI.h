#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The guild window's information tab, with its diplomacy and donations.
class GuildInfoUI : public Component {
    VOSK_COMPONENT(GuildInfoUI, Component)

public:
    static inline Ref<GuildInfoUI> Instance;
    void DonationRedDotProgress() { VOSK_UNBUILT(); }
    void Send_C2S_Guild_Alliance_List() { VOSK_UNBUILT(); }
    void Send_C2S_Guild_Enemy_List() { VOSK_UNBUILT(); }
    void Send_C2S_Guild_Alliance_SendRequestList() { VOSK_UNBUILT(); }
    void Send_C2S_Guild_Alliance_RecvRequestList() { VOSK_UNBUILT(); }
};

inline void GuildInfoUI::Declare(ClassInfo&) {}

}  // namespace vosk
