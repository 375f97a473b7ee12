#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "wire/PartyMemberInfo.h"

namespace vosk {

/// The player's party as the server last announced it: who is in it, who leads it and how its loot is shared. It
/// applies the party's messages and moves `Stamp`; the party panel and the minimap compare the stamp and redraw.
class Party : public Component {
    VOSK_COMPONENT(Party, Component)

public:
    enum class ItemGetType : int32_t { None = -1, Contribution, Random, Order };
    static constexpr int kMaxPartyMember = 4;

    static inline Ref<Party> Instance;

    void OnCreate() override;

    bool HasParty() const { return _partyUID != -1; }
    bool IsMaster() const;
    /// Null when the list does not hold that member.
    PartyMemberInfo* Member(int64_t chrUID) const;
    struct Shown {
        /// From 1, the place among the others in the last whole list; a member who leaves leaves a gap.
        int number;
        std::shared_ptr<PartyMemberInfo> member;
    };
    /// The members that the panel's rows show: the list without the player, as many as there are rows.
    std::vector<Shown> Others(size_t rows) const;
    /// No party. The uid of the last invitation stays.
    void Clear();
    ChangeStamp Stamp() const { return _stamp; }

    int64_t _partyUID = -1;
    int64_t _masterUID = -1;
    ItemGetType _itemGetType = ItemGetType::Contribution;
    /// Every member, the player too, in the order of the server's last list, at most `kMaxPartyMember`.
    std::vector<std::shared_ptr<PartyMemberInfo>> memberInfoList;
    int64_t _invitePartyUID = -1;

private:
    void Recv_S2C_Party_Info(int64_t partyUID, int64_t masterUID, uint8_t itemGetType,
                             const std::vector<PartyMemberInfo>& partyMemberInfo);
    void Recv_S2C_Party_AddCharacter(const PartyMemberInfo& memberInfo);
    void Recv_S2C_Party_Leave(int64_t chrUID);
    void Recv_S2C_Party_HpMpUpdate(int64_t chrUID, int32_t hp, int32_t maxHp, int32_t mp, int32_t maxMp);
    void Recv_S2C_Party_Ban(uint8_t result, int64_t banChrUID);
    void Recv_S2C_Party_Change_PartyMaster(uint8_t result, int64_t chageChrUID);
    void Recv_S2C_Party_Change_ItemGetType(uint8_t result, uint8_t itemGetType);
    void Remove(int64_t chrUID);
    void Changed() { _stamp = NextChangeStamp(); }

    /// Beside `memberInfoList`: each member's number among the others, 0 for the player.
    std::vector<int> _numbers;
    ChangeStamp _stamp = 0;
};

}  // namespace vosk
