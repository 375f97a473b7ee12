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
};

inline void PartyUI::Declare(ClassInfo&) {}

}  // namespace vosk
