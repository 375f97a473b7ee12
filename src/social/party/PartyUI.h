#pragma once

#include "engine/scene/Component.h"
#include "wire/PartyMemberInfo.h"

namespace vosk {

class PartyUI : public Component {
    VOSK_COMPONENT(PartyUI, Component)

public:
    static inline Ref<PartyUI> Instance;
    void OnClick_InviteReject() { VOSK_UNBUILT(); }
    bool IsContainParty(int64_t chrUID) const {
        VOSK_UNBUILT();
        return {};
    }
    const PartyMemberInfo* GetPartyMemberInfoLite(int64_t chrUID) const {
        VOSK_UNBUILT();
        return {};
    }
    void Clear() { VOSK_UNBUILT(); }
    bool IsPartyMember(int64_t chrUID) const {
        VOSK_UNBUILT();
        return {};
    }
    enum ItemGetType { kItemGetType_Contribution, kItemGetType_Random, kItemGetType_Order };
    int64_t _partyUID = -1;
    int64_t _masterUID = -1;
    ItemGetType _itemGetType{};
    std::vector<PartyMemberInfo> memberInfoList;
};

inline void PartyUI::Declare(ClassInfo&) {}

}  // namespace vosk
