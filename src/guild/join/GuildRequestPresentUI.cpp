/*
 * Shows a player's own applications to guilds and the invitations received, in two inner tabs: 0
 * for applications, 1 for invitations. Each kind has its own `RowList`, but both share one table,
 * so `ShowTabRows` decides which rows are visible. Replies and notices change a list first, then
 * redraw the tab, then work out the red dots from the rows that remain. A uid of -1 stands for all
 * entries in cancel and reject messages. The dots are passed on to `GuildUI`, so its tab lights up
 * as long as either list has a lit row.
 */
#include "guild/join/GuildRequestPresentUI.h"

#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "guild/core/GuildTable.h"
#include "guild/core/GuildUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"
#include "wire/GuildMessages.h"

namespace vosk {
namespace {

using Type = GuildRequestPresentSlotUI::RequestType;

// Matched against the reply's number, so the order counts.
enum Guild_Invite_Accept_Result : uint8_t {
    kGuild_Invite_Accept_Result_Success,
    kGuild_Invite_Accept_Result_GuildMember,
    kGuild_Invite_Accept_Result_NotFoundGuild,
    kGuild_Invite_Accept_Result_GuildMemberMax,
    kGuild_Invite_Accept_Result_NotFoundInvite,
    kGuild_Invite_Accept_Result_GuildJoinInterval,
    kGuild_Invite_Accept_ParticipateInaSiegeAssaultGuild,
};

// Success is not listed, because `Recv_S2C_Guild_Invite_Accept` returns before it gets here. The
// first four failures share one text, while the join interval and the siege have their own.
constexpr ResultText kInviteAcceptResults[] = {
    {kGuild_Invite_Accept_Result_GuildMember, "NoticeMessage_Guild_CantJoinGuild"},
    {kGuild_Invite_Accept_Result_NotFoundGuild, "NoticeMessage_Guild_CantJoinGuild"},
    {kGuild_Invite_Accept_Result_GuildMemberMax, "NoticeMessage_Guild_CantJoinGuild"},
    {kGuild_Invite_Accept_Result_NotFoundInvite, "NoticeMessage_Guild_CantJoinGuild"},
    {kGuild_Invite_Accept_Result_GuildJoinInterval, "kGuild_Invite_Accept_Result_GuildJoinInterval"},
    {kGuild_Invite_Accept_ParticipateInaSiegeAssaultGuild, "Msg_SiegeRull_ActionDeny"},
};

/// The server's own words when the guild of a turned-down application no longer exists.
constexpr std::string_view kNoSuchGuild = "해당 길드가 존재하지 않습니다.";

// Captions in column order, taken by index in `OnStart`.
constexpr std::string_view kHeaders[] = {
    "Guild_Info_Mark",   "Guild_Info_Name",        "Guild_Info_LV",          "Guild_Info_MasterUser",
    "Guild_Info_Member", "Guild_Info_WeellyPoint", "Guild_Info_ReqeustDate", "Guild_Info_Answer",
};

}  // namespace

void GuildRequestPresentSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_GuildBg, Sprite_GuildMark, Sprite_RedDot, Btn_Cancel, Btn_Accept, Label_GuildName, Label_Level,
                Label_Master, Label_Member, Label_Point, Label_Date, SL_Cancel, SL_Accept);
    VOSK_METHODS(OnClickButton);
}

void GuildRequestPresentSlotUI::OnStart() {
    SL_Cancel->SetText(GetText("Btn_Guild_Cancle"));
    SL_Accept->SetText(GetText("Btn_Guild_Accept"));
}

// Fills the row for either kind. The type is stored because the click handler later needs it to
// choose the request.
void GuildRequestPresentSlotUI::Set(const GuildSearchInfo& info, RequestType type, ScrollView*) {
    Info = info;
    _type = type;
    GuildUI::SetGuildEmblem(info.mark, *Sprite_GuildBg, *Sprite_GuildMark);
    Label_GuildName->SetText(info.guildName);
    Label_Level->SetText(Format("{0}{1}", GetText("Lv."), info.level));
    Label_Master->SetText(info.guildMasterNickname);
    const GuildData* level = GuildTable::GetProperty(info.level);
    // A level without a table row counts as having room for 30.
    Label_Member->SetText(Format("{0}/{1}", info.memberCount, level ? level->MemberNumber : 30));
    Label_Point->SetText(FormatAmount(info.guildPoint));
    Label_Date->SetText(SystemUtil::DateTimeString(info.actionTime, GuildUI::DATE_TIME_FORMAT));
    // An invitation can be accepted and an application cancelled, so one button shows and the
    // other is hidden. Other types leave both untouched.
    if (type == Invite || type == Request) {
        Btn_Accept->SetActive(type == Invite);
        Btn_Cancel->SetActive(type == Request);
    }
}

// Serves both buttons; the row's type decides whether the click accepts the invitation or cancels
// the application. The row itself stays until the server answers.
void GuildRequestPresentSlotUI::OnClickButton() {
    if (_type == Invite) return Network::Request(PacketHelper::C2S_Guild_Invite_Accept_Send, Info.guildUID);
    if (_type == Request) Network::Request(PacketHelper::C2S_Guild_JoinCancel_Send, Info.guildUID);
}

bool GuildRequestPresentSlotUI::IsRedDotShown() const { return Sprite_RedDot->IsActive(); }

void GuildRequestPresentSlotUI::SetRedDot(bool isLit) { Sprite_RedDot->SetActive(isLit); }

void GuildRequestPresentUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Tab, Label_Tab, Sprite_RedDot, SL_Header, ScrollView_List, Table_List,
                Res_GuildRequestPresentSlotUI, SL_Empty, SL_Tip, SL_AllClear, tabNum);
    VOSK_METHODS(OnChangeTab, OnClickAllClear);
}

void GuildRequestPresentUI::OnCreate() {
    // Both lists use the same template and the same parent, so rows of the hidden tab must be
    // switched off or they would mix with the others.
    _guildJoinRequestList.Bind(Res_GuildRequestPresentSlotUI, Table_List->Object());
    _guildInviteList.Bind(Res_GuildRequestPresentSlotUI, Table_List->Object());
    // No list has arrived yet, so there is nothing to announce.
    for (const Ref<Widget>& dot : Sprite_RedDot) dot->SetActive(false);
    AwakeAddPackets();
}

void GuildRequestPresentUI::AwakeAddPackets() {
    // The flag is set and its old value tested in one step, so a second call registers nothing
    // twice.
    if (std::exchange(_isRegistered, true)) return;
    VOSK_HANDLE(S2C_Guild_JoinRequestList);
    VOSK_HANDLE(S2C_Guild_Invite_List);
    VOSK_HANDLE(S2C_Guild_JoinCancel);
    VOSK_HANDLE(S2C_Guild_Invite_Reject);
    VOSK_HANDLE(S2C_Guild_Invite_Accept);
    VOSK_HANDLE(S2C_Guild_Join_Reject_Noti);
    VOSK_HANDLE(S2C_Guild_Invite_Cancel_Guild_Noti);
}

void GuildRequestPresentUI::OnStart() {
    for (size_t i = 0; i < SL_Header.size() && i < std::size(kHeaders); ++i)
        SL_Header[i]->SetText(GetText(kHeaders[i]));
    // The index of a caption is the value of `tabNum`: applications first, invitations second.
    constexpr std::string_view kTabs[] = {"Guild_Request_SendFilter", "Guild_Request_InviteFilter"};
    for (size_t i = 0; i < Label_Tab.size() && i < std::size(kTabs); ++i) Label_Tab[i]->SetText(GetText(kTabs[i]));
    SL_Empty->SetText(GetText("Guild_Guide_NoRequestList"));
    SL_AllClear->SetText(GetText("Btn_Guild_AllCancle"));
}

void GuildRequestPresentUI::Show() {
    SetActive(true);
    // No tab has this number, so `OnChangeTab` takes the first tab as a change and loads it even
    // if it was the last one open.
    tabNum = -1;
    Toggle_Tab[0]->ResetSilently();
    Toggle_Tab[0]->SetValue(true);
    // Should setting the toggle have run the handler already, this call finds `tabNum` at 0 and
    // returns, so the list isn't requested twice.
    OnChangeTab();
}

void GuildRequestPresentUI::Hide() { SetActive(false); }

void GuildRequestPresentUI::OnChangeTab() {
    int tab = -1;
    for (size_t i = 0; i < Toggle_Tab.size(); ++i) {
        // Takes the first toggle that is on.
        if (Toggle_Tab[i]->Value()) {
            tab = static_cast<int>(i);
            break;
        }
    }
    // Stops when no toggle is on, as can be the case in the middle of a switch, and when the tab
    // is already open.
    if (tab < 0 || tab == tabNum) return;
    // Must be set before `ShowTabRows`, which reads it to choose the rows.
    tabNum = tab;
    // Shows the rows already held for this tab at once; the request below replaces them when its
    // reply comes.
    ShowTabRows();
    if (tab == 1) {
        SL_AllClear->SetText(GetText("Btn_Guild_AllReject"));
        SL_Tip->SetText(GetText("Guild_Guide_AutoReject"));
        Send_C2S_Guild_InviteList();
    } else {
        SL_AllClear->SetText(GetText("Btn_Guild_AllCancle"));
        SL_Tip->SetText(GetText("Guild_Guide_AutoCancle"));
        Send_C2S_Guild_JoinRequestList();
    }
}

// Rejects or cancels everything in the open tab with the uid -1. Before the first showing `tabNum`
// may match neither tab, and then nothing is sent.
void GuildRequestPresentUI::OnClickAllClear() {
    if (tabNum == 1) return Network::Request(PacketHelper::C2S_Guild_Invite_Reject_Send, int64_t{-1});
    if (tabNum == 0) Network::Request(PacketHelper::C2S_Guild_JoinCancel_Send, int64_t{-1});
}

void GuildRequestPresentUI::Send_C2S_Guild_InviteList() { Network::Request(PacketHelper::C2S_Guild_Invite_List_Send); }

void GuildRequestPresentUI::Send_C2S_Guild_JoinRequestList() {
    Network::Request(PacketHelper::C2S_Guild_JoinRequestList_Send);
}

// Replaces one list as a whole and leaves the other alone, so a reply for the hidden tab can
// arrive at any time.
void GuildRequestPresentUI::FillList(RequestType type, const std::vector<GuildSearchInfo>& guilds) {
    RowList<GuildRequestPresentSlotUI>& list = ListOf(type);
    list.Clear();
    for (const GuildSearchInfo& info : guilds) {
        GuildRequestPresentSlotUI& row = list.Add();
        row.Set(info, type, ScrollView_List.Get());
        // Each entry still waiting for an answer counts as news, so a row is lit for as long as it
        // exists.
        row.SetRedDot(true);
    }
    ShowTabRows();
    // An empty list may have been the last reason for a dot, so it takes the way that can also
    // switch the outer dot off.
    guilds.empty() ? HideRedDot(Get_Check_RedDot_InSlot()) : ShowRedDot(Get_Check_RedDot_InSlot());
}

// Whichever list has changed, the page shows the rows of its inner tab.
void GuildRequestPresentUI::ShowTabRows() {
    // Rows of the other tab are switched off before the table is laid out.
    for (const Ref<GuildRequestPresentSlotUI>& row : _guildJoinRequestList) row->SetActive(tabNum == 0);
    for (const Ref<GuildRequestPresentSlotUI>& row : _guildInviteList) row->SetActive(tabNum == 1);
    // Before a tab is open, the applications decide about the empty notice.
    const bool isEmpty = (tabNum == 1 ? _guildInviteList : _guildJoinRequestList).empty();
    SL_Empty->SetActive(isEmpty);
    // Without rows there is nothing to lay out.
    if (!isEmpty) Relayout();
}

// Removes one entry, or all of them for -1. The callers redraw the tab and the dots afterwards.
void GuildRequestPresentUI::RemoveRow(RequestType type, int64_t guildUID) {
    RowList<GuildRequestPresentSlotUI>& list = ListOf(type);
    if (guildUID == -1) {
        list.Clear();
        return;
    }
    // Finds the first row with the uid; with no match the pointer equals no row's address and the
    // removal below does nothing.
    const GuildRequestPresentSlotUI* first =
        list.Find([&](const GuildRequestPresentSlotUI& row) { return row.Info.guildUID == guildUID; });
    // Compares addresses and not uids, so just that one row goes even if two carry the same uid.
    list.RemoveIf([&](const GuildRequestPresentSlotUI& row) { return &row == first; });
}

// Unlike the other lists, this one goes back to its start after a change, once the rows have their
// new places.
void GuildRequestPresentUI::Relayout() {
    Table_List->Reposition();
    ScrollView_List->ResetPosition();
}

void GuildRequestPresentUI::Recv_S2C_Guild_JoinRequestList(const std::vector<GuildSearchInfo>& requestList) {
    FillList(Type::Request, requestList);
}

void GuildRequestPresentUI::Recv_S2C_Guild_Invite_List(const std::vector<GuildSearchInfo>& guildSearchInfoList) {
    FillList(Type::Invite, guildSearchInfoList);
}

void GuildRequestPresentUI::Recv_S2C_Guild_JoinCancel(int64_t guildUID) {
    Toast(guildUID == -1 ? "NoticeMessage_Guild_CancleJoinAllRequest" : "NoticeMessage_Guild_CancleJoinRequest");
    // The row goes before the dots are counted; otherwise its own lit dot would keep the tab lit.
    RemoveRow(Type::Request, guildUID);
    ShowTabRows();
    HideRedDot(Get_Check_RedDot_InSlot());
}

// The counterpart of `Recv_S2C_Guild_JoinCancel` for invitations, with the same order of steps.
void GuildRequestPresentUI::Recv_S2C_Guild_Invite_Reject(int64_t guildUID) {
    Toast(guildUID == -1 ? "NoticeMessage_Guild_RejectJoinAllRequest" : "NoticeMessage_Guild_RejectJoinRequest");
    RemoveRow(Type::Invite, guildUID);
    ShowTabRows();
    HideRedDot(Get_Check_RedDot_InSlot());
}

// A failed acceptance keeps its row.
void GuildRequestPresentUI::Recv_S2C_Guild_Invite_Accept(uint8_t result) {
    if (result == kGuild_Invite_Accept_Result_Success) {
        // Membership makes this page pointless, so the guild window is shown again and the rows
        // aren't touched.
        if (GuildUI::Instance) GuildUI::Instance->Show();
        return;
    }
    ToastResult(kInviteAcceptResults, result);
}

void GuildRequestPresentUI::Recv_S2C_Guild_Join_Reject_Noti(int64_t guildUID) {
    // In this notice -1 does not mean all entries: it reports a guild that is gone.
    if (guildUID == -1) ToastText(kNoSuchGuild);
    // A uid of -1 matches no row.
    if (guildUID != -1) RemoveRow(Type::Request, guildUID);
    ShowTabRows();
    HideRedDot(Get_Check_RedDot_InSlot());
}

void GuildRequestPresentUI::Recv_S2C_Guild_Invite_Cancel_Guild_Noti(int64_t guildUID) {
    // `RemoveRow` would empty the whole list for -1, so that value is kept away from it.
    if (guildUID != -1) RemoveRow(Type::Invite, guildUID);
    ShowTabRows();
    HideRedDot(Get_Check_RedDot_InSlot());
}

// Sums up both lists from the dots their rows show, whichever tab is open. One lit application and
// no invitation gives `Request`; lit rows in both give `Both`.
GuildRequestPresentUI::RequestType GuildRequestPresentUI::Get_Check_RedDot_InSlot() const {
    const auto lit = [](const RowList<GuildRequestPresentSlotUI>& list) {
        return std::ranges::any_of(list, [](const auto& row) { return row->IsRedDotShown(); });
    };
    const bool isRequest = lit(_guildJoinRequestList), isInvite = lit(_guildInviteList);
    if (isRequest && isInvite) return Type::Both;
    if (isRequest) return Type::Request;
    return isInvite ? Type::Invite : Type::None;
}

// Sets the dots of the inner tabs, 0 for applications and 1 for invitations, as far as the layout
// has them. Returns whether either is needed, which decides about the outer dot.
bool GuildRequestPresentUI::ApplyDots(RequestType summary) {
    const bool request = summary == Type::Request || summary == Type::Both;
    const bool invite = summary == Type::Invite || summary == Type::Both;
    if (Sprite_RedDot.size() > 0) Sprite_RedDot[0]->SetActive(request);
    if (Sprite_RedDot.size() > 1) Sprite_RedDot[1]->SetActive(invite);
    return request || invite;
}

void GuildRequestPresentUI::ShowRedDot(RequestType summary) {
    // `ApplyDots` stands first so that the inner dots are set even when there is no guild window.
    if (ApplyDots(summary) && GuildUI::Instance) GuildUI::Instance->ShowRedDot(GuildUI::kGuildRequestPresent);
}

// Despite its name it lights the outer dot as well: if the last application is cancelled while an
// invitation remains, the summary is `Invite` and the dot stays on.
void GuildRequestPresentUI::HideRedDot(RequestType summary) {
    // Without a guild window only the inner dots are updated.
    if (!GuildUI::Instance) return void(ApplyDots(summary));
    ApplyDots(summary) ? GuildUI::Instance->ShowRedDot(GuildUI::kGuildRequestPresent)
                       : GuildUI::Instance->HideRedDot(GuildUI::kGuildRequestPresent);
}

}  // namespace vosk
