#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "wire/BuffInfo.h"
#include "wire/PartyMemberInfo.h"

namespace vosk {

class Label;
class PartySettingUI;
class PlayerText;
class PartySlotUI;
class TableLayout;

/// The party panel of the HUD, and the party that the rest of the game reads: who is in it, who leads it and how its
/// loot is shared. The server forms and changes parties; the panel mirrors what it announces.
class PartyUI : public Component {
    VOSK_COMPONENT(PartyUI, Component)

public:
    enum class ItemGetType : int32_t { None = -1, Contribution, Random, Order };
    static constexpr int kMaxPartyMember = 4;

    static inline Ref<PartyUI> Instance;

    void OnCreate() override;
    void OnEnable() override;

    // Whether a character belongs to the party. The player has no row, so only `IsContainParty` can say yes to the
    // player, and only when the player leads.
    /// A shown row holds that member.
    bool IsPartyMember(int64_t chrUID) const;
    bool IsContainParty(int64_t chrUID) const;
    /// Any row holds that member, shown or not.
    bool CheckPartyMember(int64_t chrUID) const;
    bool IsPartyMemberForNearbyTarget(int64_t chrUID) const { return CheckPartyMember(chrUID); }
    /// Null when no shown row holds that member.
    PartyMemberInfo* GetPartyMemberInfo(int64_t chrUID) const;
    /// Null when no row holds that member.
    PartyMemberInfo* GetPartyMemberInfoLite(int64_t chrUID) const;
    bool HasParty() const { return _partyUID != -1; }
    bool IsMaster() const;

    /// Leaves the panel as it is without a party. The uid of the last invitation stays.
    void Clear();

    void OnClick_PartySetting();
    /// Sends an invitation to the character of that name.
    void OnClick_Btn_InviteSend(const std::string& nickname);
    void OnClick_InviteAccept();
    void OnClick_InviteReject();

    int64_t _partyUID = -1;
    int64_t _masterUID = -1;
    ItemGetType _itemGetType = ItemGetType::Contribution;
    /// Every member, the player too, in the order of the server's last list. The rows hold the same records.
    std::vector<std::shared_ptr<PartyMemberInfo>> memberInfoList;
    int64_t _invitePartyUID = -1;

private:
    // PartyUI.cpp
    void OnClick_Btn_CreateParty();
    void OnClick_Btn_InviteParty();
    void OnClick_Btn_PartyLeave();
    void Send_C2S_Party_Create();
    void Send_C2S_Party_Leave();
    void Send_C2S_Party_AnswerInvite(bool isAccept);
    void RefreshButton();
    void AllHideSlots();
    void HideSlotPair(size_t index);
    void Reposition();
    void RedrawMinimap();

    // PartyUIReplies.cpp
    void Recv_S2C_Party_Create(uint8_t result);
    void Recv_S2C_Party_Invite(uint8_t result);
    void Recv_S2C_Party_RecvInvite(int64_t partyUID, uint8_t itemGetType, const PlayerText& nickname);
    void Recv_S2C_Party_Info(int64_t partyUID, int64_t masterUID, uint8_t itemGetType,
                             const std::vector<PartyMemberInfo>& partyMemberInfo);
    void Recv_S2C_Party_AddCharacter(const PartyMemberInfo& memberInfo);
    void Recv_S2C_Party_Leave(int64_t chrUID);
    void Recv_S2C_Party_HpMpUpdate(int64_t chrUID, int32_t hp, int32_t maxHp, int32_t mp, int32_t maxMp);
    void Recv_S2C_Party_Member_Buff(int64_t chrUID, const std::vector<BuffInfo>& buffInfoes);
    void Recv_S2C_Party_Ban(uint8_t result, int64_t banChrUID);
    void Recv_S2C_Party_Change_PartyMaster(uint8_t result, int64_t chageChrUID);
    void Recv_S2C_Party_Change_ItemGetType(uint8_t result, uint8_t itemGetType);
    /// Refuses without asking, as the player's settings want.
    void InviteRejection();

    Ref<PartySettingUI> _partySettingUI;
    Ref<SceneObject> Obj_PartyList;
    Ref<TableLayout> Table_Party;
    /// Row i of both shows the same member.
    std::vector<Ref<PartySlotUI>> _slots, _slotsReduce;
    Ref<SceneObject> Btn_CreateParty, Btn_InviteParty, Obj_Btn_PartyLeave, Obj_Btn_partySetting;
    Ref<Label> Label_Btn_PartyLeave, SL_BtnPartyInvite;
};

}  // namespace vosk
