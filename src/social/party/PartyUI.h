#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "social/party/Party.h"
#include "wire/BuffInfo.h"

namespace vosk {

class Label;
class PartySettingUI;
class PlayerText;
class PartySlotUI;
class TableLayout;

/// The party panel of the HUD. It draws the `Party` again whenever its stamp moves, and answers the rest of the game's
/// questions about the party from it.
class PartyUI : public Component {
    VOSK_COMPONENT(PartyUI, Component)

public:
    using ItemGetType = Party::ItemGetType;

    static inline Ref<PartyUI> Instance;

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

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
    bool HasParty() const { return Party::Instance && Party::Instance->HasParty(); }
    bool IsMaster() const { return Party::Instance && Party::Instance->IsMaster(); }

    /// Leaves the party and the panel as they are without a party. The uid of the last invitation stays.
    void Clear();
    /// Closes the party's settings window.
    void HideSettings();

    void OnClick_PartySetting();
    /// Sends an invitation to the character of that name.
    void OnClick_Btn_InviteSend(const std::string& nickname);
    void OnClick_InviteAccept();
    void OnClick_InviteReject();

private:
    // PartyUI.cpp
    void OnClick_Btn_CreateParty();
    void OnClick_Btn_InviteParty();
    void OnClick_Btn_PartyLeave();
    void Send_C2S_Party_Create();
    void Send_C2S_Party_Leave();
    void Send_C2S_Party_AnswerInvite(bool isAccept);
    void Redraw();
    void RefreshButton();
    void AllHideSlots();
    void HideSlotPair(size_t index);
    void Reposition();

    // PartyUIReplies.cpp
    void Recv_S2C_Party_Create(uint8_t result);
    void Recv_S2C_Party_Invite(uint8_t result);
    void Recv_S2C_Party_RecvInvite(int64_t partyUID, uint8_t itemGetType, const PlayerText& nickname);
    void Recv_S2C_Party_Member_Buff(int64_t chrUID, const std::vector<BuffInfo>& buffInfoes);
    /// Refuses without asking, as the player's settings want.
    void InviteRejection();

    /// Of the party last drawn.
    ChangeStamp _drawnStamp = -1;

    Ref<SceneObject> Obj_PartyList;
    Ref<TableLayout> Table_Party;
    /// Row i of both shows the same member.
    std::vector<Ref<PartySlotUI>> _slots, _slotsReduce;
    Ref<SceneObject> Btn_CreateParty, Btn_InviteParty, Obj_Btn_PartyLeave, Obj_Btn_partySetting;
    Ref<Label> Label_Btn_PartyLeave, SL_BtnPartyInvite;
};

}  // namespace vosk
