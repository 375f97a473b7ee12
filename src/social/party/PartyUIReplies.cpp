// What the server announces about the party.

#include "social/chat/ChattingUI.h"
#include "social/party/PartySettingUI.h"
#include "social/party/PartySlotUI.h"
#include "social/party/PartyUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "wire/PlayerText.h"

namespace vosk {
namespace {

// Success has an entry too, so the handler passes each result to the toast without a branch.
constexpr ResultText kCreateResults[] = {{0, "kParty_Create_Result_Success"}, {1, "kParty_Create_Result_AlreadyParty"}};

constexpr ResultText kInviteResults[] = {
    {0, "kParty_Invite_Result_Success"},          {1, "kParty_Invite_Result_NotFoundCharacter"},
    {2, "kParty_Invite_Result_InviteAccept"},     {3, "kParty_Invite_Result_InviteReject"},
    {4, "kParty_Invite_Result_NotPartyMaster"},   {5, "kParty_Invite_Result_FullParty"},
    {6, "kParty_Invite_Result_EmptyNickname"},    {7, "kParty_Invite_Result_Logout"},
    {8, "kParty_Invite_Result_OtherPartyMember"}, {9, "kParty_Invite_Result_RejectingInvite"}};

// The value of `partyInviteAgreeType` with which invitations are refused without a pop-up.
constexpr uint8_t kAllReject = 2;
constexpr float kInviteSeconds = 60;

}  // namespace

// Only reports the result. The panel itself changes when the party's stamp moves.
void PartyUI::Recv_S2C_Party_Create(uint8_t result) { ToastResult(kCreateResults, result); }

void PartyUI::Recv_S2C_Party_Invite(uint8_t result) { ToastResult(kInviteResults, result); }

// The second argument stays unnamed because nothing here uses it.
void PartyUI::Recv_S2C_Party_RecvInvite(int64_t partyUID, uint8_t, const PlayerText& nickname) {
    // The list stays hidden while the invitation waits for an answer. Each answer has to show it
    // again: accepting does so through `Clear`, both refusals do it directly.
    Obj_PartyList->SetActive(false);
    // Stored before the setting is tested, because the automatic refusal sends this uid as well.
    Party::Instance->_invitePartyUID = partyUID;
    if (SettingUI::Instance->CharacterSettingInfo().partyInviteAgreeType == kAllReject) return InviteRejection();

    // Another player's name, so it may colour or link nothing in the chat line or the pop-up.
    const std::string inviter = nickname.Text();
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

void PartyUI::Recv_S2C_Party_Member_Buff(int64_t chrUID, const std::vector<BuffInfo>& buffInfoes) {
    // The buffs go to the row that holds the character, and to the reduced row of the same index
    // only if there is one and its `isReduce` is set. A character without a row changes nothing.
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i]->Holds(chrUID)) continue;
        _slots[i]->UpdateBuff(buffInfoes);
        if (i < _slotsReduce.size() && _slotsReduce[i]->isReduce) _slotsReduce[i]->UpdateBuff(buffInfoes);
    }
}

}  // namespace vosk
