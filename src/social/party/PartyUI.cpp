/*
 * Draws the party as rows of member slots and turns the panel's buttons into requests to the
 * server. The party itself lives in `Party::Instance`; each late update compares its stamp with
 * the one last drawn, and a difference rebuilds the rows and buttons. The create, invite and leave
 * buttons open a pop-up whose confirm callback sends the packet and leaves the rows alone, so a
 * change shows once the party's stamp moves. Lookups by character uid read the party data, not the
 * row widgets.
 */
#include "social/party/PartyUI.h"

#include "network/Network.h"
#include "network/PacketManager.h"
#include "social/party/PartySettingUI.h"
#include "social/party/PartySlotUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/TableLayout.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void PartyUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_PartyList, Table_Party, _slots, _slotsReduce, Btn_CreateParty, Btn_InviteParty, Obj_Btn_PartyLeave,
                Label_Btn_PartyLeave, Obj_Btn_partySetting, SL_BtnPartyInvite);
    VOSK_METHODS(OnClick_Btn_CreateParty, OnClick_Btn_InviteParty, OnClick_Btn_PartyLeave, OnClick_PartySetting);
}

void PartyUI::OnCreate() {
    VOSK_HANDLE(S2C_Party_Create);
    VOSK_HANDLE(S2C_Party_Invite);
    VOSK_HANDLE(S2C_Party_RecvInvite);
    VOSK_HANDLE(S2C_Party_Member_Buff);
    SL_BtnPartyInvite->SetText(GetText("Btn_Party_Invite"));
    // Clearing also draws once, so the panel starts in its state without a party.
    Clear();
}

void PartyUI::OnEnable() {
    HideSettings();
    Reposition();
}

void PartyUI::OnLateUpdate() {
    // `Redraw` records the stamp it drew, so a frame without a change costs one comparison. Any
    // different stamp counts, not just a higher one.
    if (Party::Instance && Party::Instance->Stamp() != _drawnStamp) Redraw();
}

// The rows show the members besides the player, as many as fit.
bool PartyUI::IsPartyMember(int64_t chrUID) const { return GetPartyMemberInfo(chrUID) != nullptr; }

bool PartyUI::IsContainParty(int64_t chrUID) const {
    // The master is compared by uid on its own, because the member lookup leaves the player out
    // and would miss a player who leads.
    return (Party::Instance && chrUID == Party::Instance->_masterUID) || CheckPartyMember(chrUID);
}

bool PartyUI::CheckPartyMember(int64_t chrUID) const { return IsPartyMember(chrUID); }

PartyMemberInfo* PartyUI::GetPartyMemberInfo(int64_t chrUID) const {
    if (!Party::Instance) return nullptr;
    // The limit is the one `Redraw` uses, so the lookup covers the members that can get a row. The
    // result is a bare pointer that does not keep the entry alive.
    for (const auto& [number, member] : Party::Instance->Others(_slots.size())) {
        if (member->_chrUID == chrUID) return member.get();
    }
    return nullptr;
}

PartyMemberInfo* PartyUI::GetPartyMemberInfoLite(int64_t chrUID) const { return GetPartyMemberInfo(chrUID); }

void PartyUI::Clear() {
    // The data must be emptied before the redraw, which asks `HasParty` to choose what to show.
    if (Party::Instance) Party::Instance->Clear();
    Redraw();
}

void PartyUI::HideSettings() {
    if (PartySettingUI::Instance && PartySettingUI::Instance->IsActive()) PartySettingUI::Instance->Hide();
}

void PartyUI::Redraw() {
    // Rows of members who left would stay on screen otherwise; the loop below turns on only the
    // rows still in use.
    AllHideSlots();
    if (!HasParty()) {
        Btn_CreateParty->SetActive(true);
        Btn_InviteParty->SetActive(false);
        Obj_PartyList->SetActive(true);
        Obj_Btn_PartyLeave->SetActive(false);
        Obj_Btn_partySetting->SetActive(false);
        Reposition();
    } else {
        Btn_CreateParty->SetActive(false);
        // A member keeps the row of their number, so that a member who leaves leaves the others where they were.
        for (const auto& [number, member] : Party::Instance->Others(_slots.size())) {
            // Numbers start at 1 and rows at 0, so number 3 goes to row 2 even when number 2 is
            // gone. A number of 0 would wrap to a huge index, which the bounds test below skips.
            const size_t index = static_cast<size_t>(number) - 1;
            for (const auto* rows : {&_slots, &_slotsReduce}) {
                // The two lists may differ in length; the shorter one skips the member and the
                // other still draws it.
                if (index >= rows->size()) continue;
                PartySlotUI& row = *(*rows)[index];
                row.SetSlot(member, number);
                row.SetActive(true);
            }
        }
        // Runs after the rows are set, because it looks for an inactive row to tell whether there
        // is room.
        RefreshButton();
    }
    _drawnStamp = Party::Instance ? Party::Instance->Stamp() : -1;
}

void PartyUI::OnClick_PartySetting() { PartySettingUI::Instance->Show(); }

void PartyUI::OnClick_Btn_CreateParty() {
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .title = GetText("Btn_Party_Create"),
                                        .text = GetText("Msg_CreateParty"),
                                        .confirm = [this] { Send_C2S_Party_Create(); }});
}

void PartyUI::Send_C2S_Party_Create() {
    // The type is fixed to `Contribution`; the player is not asked for one.
    Network::Send(PacketHelper::C2S_Party_Create_Send, static_cast<uint8_t>(ItemGetType::Contribution));
}

void PartyUI::OnClick_Btn_InviteParty() {
    const std::string text = GetText("PopUp_Party_Invitation01") + "\n\n" + GetText("PopUp_Party_Invitation02");
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kInput,
         .title = GetText("PopUp_Title_PartyInvitation"),
         .text = text,
         .placeholder = GetText("PopUp_Party_Invitation03"),
         .confirmText = GetText("Btn_Party_Confirmation"),
         .confirmInput = [this](const std::string& nickname) { OnClick_Btn_InviteSend(nickname); },
         .cancelText = GetText("Btn_Party_Cancle")});
}

void PartyUI::OnClick_Btn_InviteSend(const std::string& nickname) {
    // An empty name ends here and sends nothing. What became of a sent invitation comes back
    // through `Recv_S2C_Party_Invite`.
    if (nickname.empty()) return Toast("EnterYourNickname");
    Network::Send(PacketHelper::C2S_Party_Invite_Send, nickname);
}

void PartyUI::OnClick_InviteAccept() {
    // Clearing keeps `_invitePartyUID`, which the answer on the next line still needs. Its redraw
    // also shows the list again that the invitation had hidden.
    Clear();
    Send_C2S_Party_AnswerInvite(true);
}

// A refusal leaves the party that the player is in as it was.
void PartyUI::OnClick_InviteReject() {
    // The list was hidden when the invitation arrived. `Redraw` shows it only without a party, so
    // a player who has one depends on this line.
    Obj_PartyList->SetActive(true);
    Send_C2S_Party_AnswerInvite(false);
    Toast("Msg_InvitePartyReject");
}

// Takes the same steps as a refusal by hand, without the toast.
void PartyUI::InviteRejection() {
    Obj_PartyList->SetActive(true);
    Send_C2S_Party_AnswerInvite(false);
}

void PartyUI::Send_C2S_Party_AnswerInvite(bool isAccept) {
    // The invitation's uid must have been stored by `Recv_S2C_Party_RecvInvite` before this runs.
    Network::Send(PacketHelper::C2S_Party_AnswerInvite_Send, Party::Instance->_invitePartyUID, isAccept);
}

void PartyUI::OnClick_Btn_PartyLeave() {
    // Read once, so that title and text agree. The packet sent is the same for both; only the
    // wording differs.
    const bool isMaster = IsMaster();
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kConfirm,
         .title = GetText(isMaster ? "PopUp_Title_PartyDisperse" : "PopUp_Title_PartyLeave"),
         .text = GetText(isMaster ? "PopUp_Party_PartyDisperseCheck" : "PopUp_Guide_PartyLeaveCheck"),
         .confirmText = GetText("Btn_Party_Confirmation"),
         .confirm = [this] { Send_C2S_Party_Leave(); },
         .cancelText = GetText("Btn_Party_Cancle")});
}

void PartyUI::Send_C2S_Party_Leave() { Network::Send(PacketHelper::C2S_Party_Leave_Send); }

void PartyUI::RefreshButton() {
    Obj_Btn_PartyLeave->SetActive(true);
    Obj_Btn_partySetting->SetActive(true);
    if (IsMaster()) {
        // An inactive row stands for a free place: with four rows and three of them active the
        // button shows, with four active it does not.
        const bool hasRoom = std::ranges::any_of(_slots, [](const Ref<PartySlotUI>& row) { return !row->IsActive(); });
        Btn_InviteParty->SetActive(hasRoom);
        Label_Btn_PartyLeave->SetText(GetText("PopUp_Title_PartyDisperse"));
    } else {
        Btn_InviteParty->SetActive(false);
        Label_Btn_PartyLeave->SetText(GetText("PopUp_Title_PartyLeave"));
    }
    Reposition();
}

void PartyUI::HideSlotPair(size_t index) {
    for (const auto* rows : {&_slots, &_slotsReduce}) {
        if (index >= rows->size()) continue;
        PartySlotUI& row = *(*rows)[index];
        row.Clear();
        row.SetActive(false);
    }
}

void PartyUI::AllHideSlots() {
    // The index runs over `_slots` and takes the reduced row along, so `_slotsReduce` must not be
    // the longer list.
    for (size_t i = 0; i < _slots.size(); ++i) HideSlotPair(i);
}

void PartyUI::Reposition() { Table_Party->Reposition(); }

}  // namespace vosk
