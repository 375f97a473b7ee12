// What the server announces about the party.

#include "engine/text/Markup.h"
#include "social/chat/ChattingUI.h"
#include "social/party/PartySettingUI.h"
#include "social/party/PartySlotUI.h"
#include "social/party/PartyUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr ResultText kCreateResults[] = {{0, "kParty_Create_Result_Success"}, {1, "kParty_Create_Result_AlreadyParty"}};

constexpr ResultText kInviteResults[] = {
    {0, "kParty_Invite_Result_Success"},          {1, "kParty_Invite_Result_NotFoundCharacter"},
    {2, "kParty_Invite_Result_InviteAccept"},     {3, "kParty_Invite_Result_InviteReject"},
    {4, "kParty_Invite_Result_NotPartyMaster"},   {5, "kParty_Invite_Result_FullParty"},
    {6, "kParty_Invite_Result_EmptyNickname"},    {7, "kParty_Invite_Result_Logout"},
    {8, "kParty_Invite_Result_OtherPartyMember"}, {9, "kParty_Invite_Result_RejectingInvite"}};

constexpr ResultText kBanFailures[] = {{1, "kParty_Ban_Result_NotMaster"}, {2, "kParty_Ban_Result_NotMember"}};

constexpr uint8_t kAllReject = 2;
constexpr float kInviteSeconds = 60;

}  // namespace

void PartyUI::Recv_S2C_Party_Create(uint8_t result) { ToastResult(kCreateResults, result); }

void PartyUI::Recv_S2C_Party_Invite(uint8_t result) { ToastResult(kInviteResults, result); }

void PartyUI::Recv_S2C_Party_RecvInvite(int64_t partyUID, uint8_t, const std::string& nickname) {
    Obj_PartyList->SetActive(false);
    _invitePartyUID = partyUID;
    if (SettingUI::Instance->CharacterSettingInfo().partyInviteAgreeType == kAllReject) return InviteRejection();

    // Another player's name, so it may colour or link nothing in the chat line or the pop-up.
    const std::string inviter = StripAllMarkup(nickname);
    ChattingUI::Instance->AddSystemMessage(GetText("Msg_InviteParty", inviter));
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kTimer,
                                        .title = GetText("PopUp_Title_PartyInvitation"),
                                        .text = GetText("PopUp_Party_PartyBossName", inviter),
                                        .note = GetText("PopUp_Party_ResponsTime"),
                                        .seconds = kInviteSeconds,
                                        .confirmText = GetText("Btn_Party_Accept"),
                                        .confirm = [this] { OnClick_InviteAccept(); },
                                        .cancelText = GetText("Btn_Party_Refuse"),
                                        .cancel = [this] { OnClick_InviteReject(); }});
}

void PartyUI::Recv_S2C_Party_Info(int64_t partyUID, int64_t masterUID, uint8_t itemGetType,
                                  const std::vector<PartyMemberInfo>& partyMemberInfo) {
    AllHideSlots();
    Btn_CreateParty->SetActive(false);
    _partyUID = partyUID;
    _masterUID = masterUID;
    _itemGetType = static_cast<ItemGetType>(itemGetType);
    memberInfoList.clear();

    const int64_t own = MyCharacterInfo::Instance->GetCharacterUID();
    size_t next = 0;
    for (size_t i = 0; i < kMaxPartyMember; ++i) {
        if (i >= partyMemberInfo.size()) {
            HideSlotPair(i);
            continue;
        }
        auto member = std::make_shared<PartyMemberInfo>(partyMemberInfo[i]);
        // A list with more members besides the player than there are rows shows those that fit.
        if (member->_chrUID != own && next < _slots.size()) {
            const int number = static_cast<int>(next) + 1;
            for (const auto* rows : {&_slots, &_slotsReduce}) {
                if (next >= rows->size()) continue;
                PartySlotUI& row = *(*rows)[next];
                row.SetSlot(member, number);
                row.SetActive(true);
            }
            ++next;
        }
        memberInfoList.push_back(std::move(member));
    }
    RedrawMinimap();
    RefreshButton();
}

// Members are shown from the whole list that follows.
void PartyUI::Recv_S2C_Party_AddCharacter(const PartyMemberInfo&) {}

void PartyUI::Recv_S2C_Party_Leave(int64_t chrUID) {
    if (chrUID == _masterUID) {
        Clear();
        Toast("Msg_DisbandParty");
    } else if (chrUID == MyCharacterInfo::Instance->GetCharacterUID()) {
        Clear();
        Toast("Msg_LeaveParty");
    } else {
        for (size_t i = 0; i < _slots.size(); ++i) {
            if (!_slots[i]->Holds(chrUID)) continue;
            Toast("Msg_PartyMemverLeave", _slots[i]->Get_MemberInfo()->_nickname);
            HideSlotPair(i);
            break;
        }
        const auto left =
            std::ranges::find_if(memberInfoList, [&](const auto& member) { return member->_chrUID == chrUID; });
        if (left != memberInfoList.end()) memberInfoList.erase(left);
        RefreshButton();
    }
    if (_partySettingUI->IsActive()) _partySettingUI->Hide();
    RedrawMinimap();
}

void PartyUI::Recv_S2C_Party_HpMpUpdate(int64_t chrUID, int32_t hp, int32_t maxHp, int32_t mp, int32_t maxMp) {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i]->Holds(chrUID)) _slots[i]->UpdateHpMp(hp, maxHp, mp, maxMp);
        if (i < _slotsReduce.size() && _slotsReduce[i]->Holds(chrUID)) {
            _slotsReduce[i]->UpdateHpMpReduce(hp, maxHp, mp, maxMp);
        }
    }
}

void PartyUI::Recv_S2C_Party_Member_Buff(int64_t chrUID, const std::vector<BuffInfo>& buffInfoes) {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i]->Holds(chrUID)) continue;
        _slots[i]->UpdateBuff(buffInfoes);
        if (i < _slotsReduce.size() && _slotsReduce[i]->isReduce) _slotsReduce[i]->UpdateBuff(buffInfoes);
    }
}

// A removed member also leaves the member list, so that the settings no longer offer them.
void PartyUI::Recv_S2C_Party_Ban(uint8_t result, int64_t banChrUID) {
    if (result != 0) {
        ToastResult(kBanFailures, result);
        return;
    }
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i]->Holds(banChrUID)) continue;
        Toast("kParty_Ban_Result_Success", _slots[i]->Get_MemberInfo()->_nickname);
        HideSlotPair(i);
    }
    std::erase_if(memberInfoList, [&](const auto& member) { return member->_chrUID == banChrUID; });
    if (banChrUID == MyCharacterInfo::Instance->GetCharacterUID()) {
        Clear();
    } else {
        RefreshButton();
    }
    Reposition();
    RedrawMinimap();
}

// A refusal leaves the lead where it was.
void PartyUI::Recv_S2C_Party_Change_PartyMaster(uint8_t result, int64_t chageChrUID) {
    if (result != 0) return;
    _masterUID = chageChrUID;
    for (const Ref<PartySlotUI>& row : _slots) row->UpdateUI();
    for (const Ref<PartySlotUI>& row : _slotsReduce) row->UpdateReduceUI();
    RefreshButton();
    RedrawMinimap();
}

// The settings window reads the rule when it opens.
void PartyUI::Recv_S2C_Party_Change_ItemGetType(uint8_t, uint8_t itemGetType) {
    _itemGetType = static_cast<ItemGetType>(itemGetType);
}

}  // namespace vosk
