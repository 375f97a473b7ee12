// The managers' side of joining: the applications the guild has had and the invitations it has sent.

#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "guild/core/GuildMemberList.h"
#include "guild/core/GuildUI.h"
#include "network/Network.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Widget.h"
#include "wire/GuildMessages.h"
#include "world/player/CharacterTable.h"

namespace vosk {
namespace {

// Maps the server's answer on an accepted application to a text key. Success is listed too,
// because Recv_S2C_Guild_JoinAccept passes the result through ToastResult before it acts on it.
constexpr ResultText kJoinAcceptResults[] = {
    {0, "kGuild_JoinAccept_Success"},       {1, "kGuild_JoinReject_NotGuildMaster"},
    {2, "kGuild_JoinReject_NotFoundGuild"}, {3, "kGuild_JoinAccept_AlredayOtherGuildJoin"},
    {4, "kGuild_JoinAccept_MaxMember"},     {5, "kGuild_JoinAccept_GuildJoinInterval"},
    {6, "Msg_SiegeRull_ActionDeny"},
};

// Code 0 has a row as well, so the single ToastResult call in Recv_S2C_Guild_Invite covers success
// and refusals alike.
constexpr ResultText kInviteResults[] = {
    {0, "kGuild_Invite_Result_Success"},           {1, "kGuild_Invite_Result_NotGuildManager"},
    {2, "kGuild_Invite_Result_GuildMember"},       {3, "kGuild_Invite_Result_NotFoundCharacter"},
    {4, "kGuild_Invite_Result_InviteCountMax"},    {5, "kGuild_Invite_Result_AlreadyInvite"},
    {6, "kGuild_Invite_Result_InviteRecvMax"},     {7, "NoticeMessage_Guild_CantInviteUser"},
    {8, "kGuild_Invite_Result_GuildJoinInterval"},
};

}  // namespace

// ---- One application or invitation ----

void GuildRequestSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Class, Sprite_RedDot, Btn_Accept, Btn_Reject, Btn_Cancel, Obj_Level, Obj_Connect, Label_Name,
                Label_Level, Label_Connect, Label_Date, SL_Accept, SL_Reject, SL_Cancel);
    VOSK_METHODS(OnClick_Accept, OnClick_Reject, OnClick_Cancel);
}

// These captions do not depend on what the row holds, so they are set once; the SetSlot overloads
// only choose which buttons show.
void GuildRequestSlotUI::OnStart() {
    SL_Accept->SetText(GetText("Btn_Guild_Accept"));
    SL_Reject->SetText(GetText("Btn_Guild_Reject"));
    SL_Cancel->SetText(GetText("Btn_Guild_InviteCancle"));
}

// A class id that has no table row leaves the icon as it was.
void GuildRequestSlotUI::SetClass(int32_t classID) {
    if (const CharacterTableData* row = CharacterTable::GetProperty(classID)) Sprite_Class->SetSpriteName(row->IconID);
}

// Turns the row into an application. The copy kept in Info gives the buttons their character id
// later, and _kind decides which of them act. Both overloads set the visibility of all three
// buttons, so neither relies on how the row looked before.
void GuildRequestSlotUI::SetSlot(const GuildJoinUserInfo& info, ScrollView*) {
    _kind = Request;
    Info = info;
    SetClass(info.characterTypeID);
    Label_Name->SetText(info.nickname);
    Label_Level->SetText(Format("{0}{1}", GetText("Lv."), info.level));
    // Someone online gets a fixed caption; otherwise the last login time is formatted into the
    // text.
    Label_Connect->SetText(
        info.isLogon ? GetText("Guild_RequestList_Online")
                     : GetText("Label_SellTiem", SystemUtil::TimeString(static_cast<double>(info.lastLoginTime))));
    Label_Date->SetText(SystemUtil::DateTimeString(info.actionTime, GuildUI::DATE_TIME_FORMAT));
    for (Widget* part : {Obj_Level.Get(), Obj_Connect.Get(), Btn_Accept.Get(), Btn_Reject.Get()}) part->SetActive(true);
    Btn_Cancel->SetActive(false);
}

// Turns the row into an invitation. This form fills neither the level nor the connection text, so
// it hides both objects and leaves cancelling as the only action.
void GuildRequestSlotUI::SetSlot(const GuildInviteChrInfo& info, ScrollView*) {
    _kind = Invite;
    Invitation = info;
    SetClass(info._characterTableID);
    Label_Name->SetText(info._chrNickname);
    Label_Date->SetText(SystemUtil::DateTimeString(info._actionTime, GuildUI::DATE_TIME_FORMAT));
    for (Widget* part : {Obj_Level.Get(), Obj_Connect.Get(), Btn_Accept.Get(), Btn_Reject.Get()})
        part->SetActive(false);
    Btn_Cancel->SetActive(true);
}

// The kind is tested because only the application form of SetSlot fills Info; in an invitation row
// its id would not be that of the character shown.
void GuildRequestSlotUI::OnClick_Accept() {
    if (_kind == Request && GuildMemberList::Instance) GuildMemberList::Instance->Send_Guild_JoinAccept(Info.chrUID);
}

void GuildRequestSlotUI::OnClick_Reject() {
    if (_kind == Request && GuildMemberList::Instance) GuildMemberList::Instance->Send_Guild_JoinReject(Info.chrUID);
}

// Reads Invitation, which only the invitation form of SetSlot fills, hence the opposite test of
// _kind.
void GuildRequestSlotUI::OnClick_Cancel() {
    if (_kind == Invite && GuildMemberList::Instance) {
        GuildMemberList::Instance->Send_S2C_Guild_Invite_Cancel(Invitation._chrUID);
    }
}

bool GuildRequestSlotUI::IsRedDotShown() const { return Sprite_RedDot->IsActive(); }

void GuildRequestSlotUI::SetRedDot(bool isLit) { Sprite_RedDot->SetActive(isLit); }

// ---- Requests ----

void GuildMemberList::Send_C2S_Guild_JoinList() { Network::Request(PacketHelper::C2S_Guild_JoinList_Send); }

void GuildMemberList::Send_Guild_JoinAccept(int64_t uid) {
    Network::Request(PacketHelper::C2S_Guild_JoinAccept_Send, uid);
}

void GuildMemberList::Send_Guild_JoinReject(int64_t uid) {
    Network::Request(PacketHelper::C2S_Guild_JoinReject_Send, uid);
}

void GuildMemberList::Send_C2S_Guild_Management_Invite_List() {
    Network::Request(PacketHelper::C2S_Guild_Management_Invite_List_Send);
}

// The typed name goes as it stands; the server judges it.
void GuildMemberList::OnClick_Invite() {
    if (!PopupMessageNormal::Instance) return;
    const std::string title = GetText("PopUp_Title_GuildInvite"), text = GetText("PopUp_Guild_Invitation01"),
                      placeholder = GetText("PopUp_Guild_Invitation03"), tip = GetText("PopUp_Guild_Invitation02");
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kInput,
         .title = title,
         .text = text,
         .note = tip,
         .placeholder = placeholder,
         .confirmInput = [this](const std::string& nickname) { Send_C2S_Guild_Invite(nickname); }});
}

void GuildMemberList::Send_C2S_Guild_Invite(const std::string& nickname) {
    Network::Request(PacketHelper::C2S_Guild_Invite_Send, nickname);
}

void GuildMemberList::Send_S2C_Guild_Invite_Cancel(int64_t uid) {
    Network::Request(PacketHelper::C2S_Guild_Invite_Cancel_Send, uid);
}

// Drops at most one application, the first whose id matches. An id that is not listed returns
// before the relayout and changes nothing.
void GuildMemberList::RemoveGuildJoinWaitUserSlot(int64_t uid) {
    const GuildRequestSlotUI* first =
        _guildRequestSlots.Find([&](const GuildRequestSlotUI& row) { return row.UID() == uid; });
    if (!first) return;
    // Comparing addresses rather than ids limits the removal to the row just found, even if two
    // rows carry the same id.
    _guildRequestSlots.RemoveIf([&](const GuildRequestSlotUI& row) { return &row == first; });
    Relayout(*Table_Request, *ScrollView_Request);
}

// Unlike its counterpart for applications, this leaves the relayout to the caller; the two
// handlers below that use it run Relayout straight afterwards.
void GuildMemberList::RemoveGuildInviteUserSlot(int64_t uid) {
    const GuildRequestSlotUI* first =
        _guildInviteSlots.Find([&](const GuildRequestSlotUI& row) { return row.UID() == uid; });
    if (first) _guildInviteSlots.RemoveIf([&](const GuildRequestSlotUI& row) { return &row == first; });
}

// ---- Replies and notices ----

void GuildMemberList::Recv_S2C_Guild_JoinList(const std::vector<GuildJoinUserInfo>& guildJoinList) {
    // The reply is taken as the whole list, so the old rows go first; otherwise a second reply
    // would show the same applications twice.
    _guildRequestSlots.Clear();
    for (const GuildJoinUserInfo& info : guildJoinList) {
        GuildRequestSlotUI& row = _guildRequestSlots.Add();
        row.SetSlot(info, ScrollView_Request.Get());
        row.SetRedDot(true);
    }
    // Asked for only after the loop, when the new rows stand with their dots lit.
    ShowRedDot(Request, Get_Check_RedDot_InSlot(Request));
    Relayout(*Table_Request, *ScrollView_Request);
}

void GuildMemberList::Recv_S2C_Guild_JoinReject(int16_t result, int64_t userUID) {
    if (result == 0) {
        Toast("kGuild_JoinReject_Success");
        // An id of -1 stands for all applications at once; any other id names the single one that
        // was refused.
        if (userUID == -1) {
            _guildRequestSlots.Clear();
        } else {
            RemoveGuildJoinWaitUserSlot(userUID);
        }
        Relayout(*Table_Request, *ScrollView_Request);
        HideRedDot(Request, Get_Check_RedDot_InSlot(Request));
    } else if (result == 1) {
        Toast("CantRequstProgress_NotGuildMaster");
    } else if (result == 2) {
        Toast("NotFoundGuild");
    }
}

// The accepted character comes into the member list with the new-member notice.
void GuildMemberList::Recv_S2C_Guild_JoinAccept(int16_t result, int64_t userUID) {
    // When ToastResult returns false the handler ends here, and the list stays as it was.
    if (!ToastResult(kJoinAcceptResults, result)) return;
    // Result 3, a character already in another guild, removes the row just as success does, since
    // that application has no further use. Other refusals, such as 4 for a full guild, keep the
    // row so that the manager can try again.
    if (result == 0 || result == 3) {
        RemoveGuildJoinWaitUserSlot(userUID);
        HideRedDot(Request, Get_Check_RedDot_InSlot(Request));
    }
}

// This is a notice and not an answer, so there is no result to test. An id that is not listed
// still refreshes the dot and the layout.
void GuildMemberList::Recv_S2C_Guild_Join_Cancel_Character_Noti(int64_t chrUID) {
    RemoveGuildJoinWaitUserSlot(chrUID);
    HideRedDot(Request, Get_Check_RedDot_InSlot(Request));
    Relayout(*Table_Request, *ScrollView_Request);
}

void GuildMemberList::Recv_S2C_Guild_Management_Invite_List(const std::vector<GuildInviteChrInfo>& list) {
    _guildInviteSlots.Clear();
    // An empty list puts the dot out first; the common path below then runs with no rows.
    if (list.empty()) HideRedDot(Invite, false);
    for (const GuildInviteChrInfo& info : list) {
        GuildRequestSlotUI& row = _guildInviteSlots.Add();
        row.SetSlot(info, ScrollView_Invite.Get());
        row.SetRedDot(true);
    }
    ShowRedDot(Invite, Get_Check_RedDot_InSlot(Invite));
    Relayout(*Table_Invite, *ScrollView_Invite);
}

void GuildMemberList::Recv_S2C_Guild_Invite(uint8_t result) {
    ToastResult(kInviteResults, result);
    // The reply carries a code and nothing about the invited character, so the new row can only
    // come from asking for the list again.
    if (result == 0) Send_C2S_Guild_Management_Invite_List();
}

void GuildMemberList::Recv_S2C_Guild_Invite_Cancel(uint8_t result, int64_t chrUID) {
    if (result == 1) return Toast("kGuild_Invite_Cancel_Result_NotGuildManager");
    if (result != 0) return;
    Toast("kGuild_Invite_Cancel_Result_Success");
    // As with refused applications, -1 means every invitation and any other id means one.
    if (chrUID == -1) {
        _guildInviteSlots.Clear();
    } else {
        RemoveGuildInviteUserSlot(chrUID);
        Relayout(*Table_Invite, *ScrollView_Invite);
    }
    HideRedDot(Invite, Get_Check_RedDot_InSlot(Invite));
}

// While another inner tab shows, the row goes with the next list.
void GuildMemberList::Recv_S2C_Guild_Invite_Reject_Character_Noti(int64_t chrUID) {
    if (_tabNum == Invite) {
        RemoveGuildInviteUserSlot(chrUID);
        Relayout(*Table_Invite, *ScrollView_Invite);
    }
    // Stands outside the test of _tabNum, so the dot is settled whichever inner tab is showing.
    HideRedDot(Invite, Get_Check_RedDot_InSlot(Invite));
}

}  // namespace vosk
