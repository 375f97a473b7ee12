#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vosk {

class GuildMemberList : public Component {
    VOSK_COMPONENT(GuildMemberList, Component)

public:
    enum TabType { None = -1, MemberList, History, Request, Invite };

    static inline Ref<GuildMemberList> Instance;
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
    /// Clears the row marks once the list has been seen.
    void Check_AllHideRedDot() { VOSK_UNBUILT(); }
    /// Forgets which members are to be marked; the marks that show stay.
    void RedDotListClear() { _dotList.clear(); }
    void Send_C2S_Guild_JoinList() { VOSK_UNBUILT(); }
    void Send_C2S_Guild_Management_Invite_List() { VOSK_UNBUILT(); }
    void ShowRedDot(TabType tab, bool isOn) { VOSK_UNBUILT(); }

    /// The members whose row is marked when the list is next drawn.
    std::vector<int64_t> _dotList;
};

inline void GuildMemberList::Declare(ClassInfo&) {}

}  // namespace vosk
