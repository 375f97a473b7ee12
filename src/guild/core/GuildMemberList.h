#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class GuildMemberList : public Component {
    VOSK_COMPONENT(GuildMemberList, Component)

public:
    static inline Ref<GuildMemberList> Instance;
    void RedDotListClear() { VOSK_UNBUILT(); }
    void Send_C2S_Guild_JoinList() { VOSK_UNBUILT(); }
    void Send_C2S_Guild_Management_Invite_List() { VOSK_UNBUILT(); }
};

inline void GuildMemberList::Declare(ClassInfo&) {}

}  // namespace vosk
