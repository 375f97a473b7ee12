// The members tab: its inner tabs and their dots, the member list and its rows, the comment pop-up and the notices of
// new members and of the player's grade.

#include "guild/core/GuildMemberList.h"

#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "foundation/util/SystemUtil.h"
#include "guild/core/GuildTable.h"
#include "guild/core/GuildUI.h"
#include "guild/divide/GuildDividePopup.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "platform/Settings.h"
#include "ui/shared/Messages.h"
#include "widgets/HitBox.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"
#include "wire/GuildMessages.h"
#include "world/player/CharacterTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// The entries follow the order of TabType, since SetTexts pairs each key with the label at the
// same index. Reordering one without the other would put a title on the wrong tab.
constexpr std::string_view kTabs[] = {"Guild_MemberList_ListTab", "Guild_Member_ActiveHistory",
                                      "Guild_MemberList_JoinRequest", "Guild_MemberList_InvitationList"};
constexpr std::string_view kMemberHeaders[] = {
    "Guild_Info_UserPosition", "Guild_Info_Class",       "Guild_Info_UserName",    "Guild_Info_UserLv",
    "Guild_Info_WeekPoint",    "Guild_Info_OnlineState", "Guild_Info_LeaveMessage"};
constexpr std::string_view kRequestHeaders[] = {"Guild_Info_Class",       "Guild_Info_UserName",
                                                "Guild_Info_UserLv",      "Guild_Info_OnlineState",
                                                "Guild_Info_ReqeustDate", "Guild_Info_Answer"};
constexpr std::string_view kInviteHeaders[] = {"Guild_Info_Class", "Guild_Info_UserName", "Guild_Info_ReqeustDate",
                                               "Guild_Info_withdrawal"};
constexpr std::string_view kHistoryHeaders[] = {"Guild_Member_ActiveHistory", "Guild_ActiveHistory_UserInfo",
                                                "Guild_ActiveHistory_ActiveInfo", "Guild_ActiveHistory_DateInfo"};

// Labels and keys are paired by index and the loop ends at the shorter of the two, so extra labels
// keep the text they have and extra keys are ignored.
void SetTexts(const std::vector<Ref<Label>>& labels, std::span<const std::string_view> keys) {
    for (size_t i = 0; i < labels.size() && i < keys.size(); ++i) labels[i]->SetText(GetText(keys[i]));
}

int64_t MyUID() { return MyCharacterInfo::Instance->GetCharacterUID(); }

}  // namespace

// ---- One member's row ----

void GuildMemberSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Class, Sprite_Grade, Sprite_Message, Sprite_RedDot, Obj_Select, Label_Name, Label_Attendance,
                Label_Level, Label_Point, Label_Connect);
    VOSK_METHODS(OnClick_Btn_GuildMemberSetting, OnClick_Btn_ChangeMessage);
}

// Keeps a pointer to the caller's record, not a copy. The record must stay where it is for as long
// as the row is in use, which is why the list clears its rows before it sorts the members.
void GuildMemberSlotUI::SetSlot(GuildMemberInfo& info, ScrollView*) {
    Info = &info;
    UpdateSlotUI();
}

// False until SetSlot has supplied a record, so the check can be made on an empty row.
bool GuildMemberSlotUI::IsMine() const { return Info && Info->chrUID == MyUID(); }

void GuildMemberSlotUI::UpdateSlotUI() {
    if (!Info) return;
    const GuildMemberInfo& info = *Info;
    // A character type that has no table row leaves the class icon as it was, and the rest of the
    // row is still filled in.
    if (const CharacterTableData* row = CharacterTable::GetProperty(info.characterTypeID)) {
        Sprite_Class->SetSpriteName(row->IconID);
    }
    Sprite_Grade->SetSpriteName(GuildUI::GetGuildMemberTypeIcon(info.memberType));
    Obj_Select->SetActive(IsMine());
    Label_Level->SetText(Format("{0}{1}", GetText("Lv."), info.level));
    Label_Name->SetText(info.nickname);
    Label_Point->SetText(FormatAmount(info.weeklyPoint));
    // The last login time is turned into text only for members who are offline; those online get a
    // fixed text.
    Label_Connect->SetText(info.isLogon ? GetText("Guild_MemberList_Online")
                                        : GetText("Label_LastConnectTime",
                                                  SystemUtil::TimeString(static_cast<double>(info.lastLoginTime))));
    // Only the values 0, 1 and 2 have a text. With another value the label keeps what it showed
    // before.
    switch (info.isAttendance) {
        case 0:
            Label_Attendance->SetText(GetText("Guild_MemberList_AttendenceNotYet"));
            break;
        case 1:
            Label_Attendance->SetText(GetText("Guild_MemberList_AttendenceComplete"));
            break;
        case 2:
            Label_Attendance->SetText(GetText("FirstDayCantAttendance"));
            break;
        default:
            break;
    }
    // The icon tells whether the comment can be edited or only read. It uses the same IsMine test
    // that OnClick_Btn_ChangeMessage passes to the pop-up, so the two agree.
    Sprite_Message->SetSpriteName(IsMine() ? IMG_MESSAGE : IMG_INFO);
}

// The player's own row opens the normal menu and returns before any red dot is touched. Another
// member's row opens the management menu for a manager and the normal menu for everyone else, then
// puts out its own dot and has the tab's dot worked out again.
void GuildMemberSlotUI::OnClick_Btn_GuildMemberSetting() {
    GuildMemberList* list = GuildMemberList::Instance;
    if (!Info || !list) return;
    if (IsMine()) {
        if (list->NormalMenu()) list->NormalMenu()->Show(*Info, true);
        return;
    }
    // Without a guild window the player counts as no manager and gets the normal menu.
    if (GuildUI::Instance && GuildUI::Instance->IsGuildManager()) {
        if (list->ManagementMenu()) list->ManagementMenu()->Show(*Info);
    } else if (list->NormalMenu()) {
        list->NormalMenu()->Show(*Info, false);
    }
    SetRedDot(false);
    list->Check_AllHideRedDot();
}

void GuildMemberSlotUI::OnClick_Btn_ChangeMessage() {
    GuildMemberList* list = GuildMemberList::Instance;
    if (Info && list && list->MessagePopup()) list->MessagePopup()->Show(Info->message, IsMine());
}

bool GuildMemberSlotUI::IsRedDotShown() const { return Sprite_RedDot->IsActive(); }

void GuildMemberSlotUI::SetRedDot(bool isLit) { Sprite_RedDot->SetActive(isLit); }

// ---- The comment pop-up ----

void GuildMemberPopupMessage::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_Title, SL_Confirm, Input_Message, Sprite_EditHint);
    VOSK_METHODS(OnClick_Confirm, OnClick_Cancel);
}

void GuildMemberPopupMessage::OnStart() {
    Input_Message->SetPlaceholder(GetText("PopUp_Info_NoGuildRemainWard"));
    SL_Title->SetText(GetText("PopUp_Title_GuildRemainWard"));
    SL_Confirm->SetText(GetText("Btn_Guild_RemainWardConfirmation"));
}

// The text and the flag are kept because Show() without arguments repeats the last call and
// OnClick_Confirm compares against them. In that repeat `message` refers to `_message` itself, and
// the self-assignment leaves the string unchanged.
void GuildMemberPopupMessage::Show(const std::string& message, bool isMyMessage) {
    _message = message;
    _myMessage = isMyMessage;
    WindowUI::Show();
    Input_Message->SetText(message);
    // The field's hit box and the edit hint follow the same flag, so both are on only for the
    // player's own comment.
    if (HitBox* box = Input_Message->Object().Get<HitBox>()) box->SetEnabled(isMyMessage);
    Sprite_EditHint->SetActive(isMyMessage);
}

void GuildMemberPopupMessage::Hide() {
    Input_Message->Blur();
    WindowUI::Hide();
}

void GuildMemberPopupMessage::OnClick_Confirm() {
    if (_myMessage) {
        // Nothing is sent when the trimmed text equals the comment that was shown: with "hello" on
        // display, typing "hello  " makes no request. The guild's record is left alone here and
        // changes in Recv_S2C_Guild_ChangeMessage once the server has accepted. The window closes
        // without waiting for that reply.
        const std::string message = Trim(Input_Message->Text());
        if (message != _message) Network::Request(PacketHelper::C2S_Guild_ChangeMessage_Send, message);
    }
    Hide();
}

// ---- The tab ----

void GuildMemberList::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Tab, Label_Tab, Obj_Type, Sprite_RedDot, SL_MemberHeader, SL_RequestHeader, SL_InviteHeader,
                SL_HistoryHeader, Table_Tab, ScrollView_Member, Table_Member, Res_GuildMemberSlotUI, Label_MemberCount,
                Label_LoginMember, SL_MemberTip, Toggle_IsLoginMember, ScrollView_Request, ScrollView_Invite,
                Table_Request, Table_Invite, Res_GuildRequestSlotUI, Res_GuildInviteSlotUI, SL_RequestTip, SL_AllReject,
                SL_InviteTip, SL_Invite, Obj_HistoryType, ScrollView_History, Table_History, Res_GuildHistorySlotUI,
                SB_PrevButton, SB_NextButton, Label_Page, SL_HistoryGuide);
    VOSK_METHODS(OnChangeTab, OnChange_LoginMember, OnClick_AllReject, OnClick_Invite, OnClick_PagePrev,
                 OnClick_PageNext);
}

// The inner dots light the window's members tab; only a recount (`HideRedDot`) clears it.
GuildMemberList::GuildMemberList()
    : _tabDots(Dot_End, [this](bool isLit) {
          // SetInnerDot sets `_mayClearParent` just around its call to `_tabDots.Set`, so this
          // callback sees the choice of the caller that changed the dot. The guild window may not
          // exist, and then there is no outer dot to change.
          if (!GuildUI::Instance) return;
          if (isLit) {
              GuildUI::Instance->ShowRedDot(GuildUI::kGuildMember);
          } else if (_mayClearParent) {
              GuildUI::Instance->HideRedDot(GuildUI::kGuildMember);
          }
      }) {}

void GuildMemberList::OnCreate() {
    // The window references are taken once, here. One that does not exist yet stays null in this
    // tab, so its users test it first.
    _popupMessage = GuildMemberPopupMessage::Instance;
    _optionManagement = OptionGuildMemberManagement::Instance;
    _optionNormal = OptionGuildMemberNormal::Instance;
    _ChangeguildMasterPopup = GuildDividePopup::Instance;
    // The row lists get their template and parent before the tab bar is bound, because the tab
    // callback clears and refills them. Applications and invitations share one row class but have
    // separate templates and tables.
    _guildMemberSlots.Bind(Res_GuildMemberSlotUI, Table_Member->Object());
    _guildRequestSlots.Bind(Res_GuildRequestSlotUI, Table_Request->Object());
    _guildInviteSlots.Bind(Res_GuildInviteSlotUI, Table_Invite->Object());
    _guildHistorySlots.Bind(Res_GuildHistorySlotUI, Table_History->Object());
    for (const Ref<Widget>& dot : Sprite_RedDot) dot->SetActive(false);
    _tabs.Bind(
        Toggle_Tab,
        [this](int tab) {
            // Runs for the inner tab that was picked. It records the tab, empties that tab's rows
            // and asks the server for fresh data, so the list stays empty until the reply arrives.
            _tabNum = static_cast<TabType>(tab);
            switch (_tabNum) {
                case MemberList:
                    _guildMemberSlots.Clear();
                    if (GuildUI::Instance) GuildUI::Instance->Send_C2S_Guild_MemberList();
                    // Notes that the player has looked at the member list. While this is set,
                    // Check_AllHideRedDot may put out the rows' dots and ClearuidList may forget
                    // the stored uids.
                    _bIsRedDotView = true;
                    break;
                case History:
                    _guildHistorySlots.Clear();
                    Guild_History_Page_ReSet();
                    // The request repeats the category chosen last, which starts as
                    // kGuildHistoryType_Donation_Dia, after the paging has been reset.
                    Send_C2S_Guild_History_List(eNowSelectType);
                    break;
                case Request:
                    _guildRequestSlots.Clear();
                    Send_C2S_Guild_JoinList();
                    break;
                case Invite:
                    _guildInviteSlots.Clear();
                    Send_C2S_Guild_Management_Invite_List();
                    break;
                case None:
                    break;
            }
            if (_tabNum != MemberList) {
                // This order matters: ClearuidList drops `_bIsRedDotView`, which
                // Check_AllHideRedDot reads to decide whether the rows' dots go out. Swapped, the
                // member rows would stay marked.
                Check_AllHideRedDot();
                ClearuidList();
            }
            // Only the panel whose index equals the tab stays visible: tab 2 shows Obj_Type[2] and
            // hides the others.
            for (size_t i = 0; i < Obj_Type.size(); ++i) Obj_Type[i]->SetActive(static_cast<int>(i) == tab);
        },
        TabBar::Pick::kLastOn);
    AwakeAddPackets();
}

void GuildMemberList::OnStart() {
    SetTexts(Label_Tab, kTabs);
    SetTexts(SL_MemberHeader, kMemberHeaders);
    SetTexts(SL_RequestHeader, kRequestHeaders);
    SetTexts(SL_InviteHeader, kInviteHeaders);
    SetTexts(SL_HistoryHeader, kHistoryHeaders);
    Label_LoginMember->SetText(GetText("Guild_MemberList_SeeOnlineUser"));
    SL_MemberTip->SetText(GetText("Guild_Member_PositionGuide01"));
    SL_RequestTip->SetText(GetText("Guild_RequestList_AutoRefuseRule"));
    SL_AllReject->SetText(GetText("Btn_Guild_AllRequestRefuse"));
    SL_InviteTip->SetText(GetText("Guild_Info_AutoWithdrawal"));
    SL_Invite->SetText(GetText("Btn_Guild_Invite"));
    SL_HistoryGuide->SetText(GetText("Guild_ActiveHistory_GuideInfo01"));
}

void GuildMemberList::AwakeAddPackets() {
    // `std::exchange` sets the flag and returns its former value, so the first call registers the
    // handlers and later calls leave at once.
    if (std::exchange(_isRegistered, true)) return;
    VOSK_HANDLE(S2C_Guild_JoinList);
    VOSK_HANDLE(S2C_Guild_JoinReject);
    VOSK_HANDLE(S2C_Guild_JoinAccept);
    VOSK_HANDLE(S2C_Guild_Management_Invite_List);
    VOSK_HANDLE(S2C_Guild_Invite_Cancel);
    VOSK_HANDLE(S2C_Guild_Invite);
    VOSK_HANDLE(S2C_Guild_ChangeMessage);
    VOSK_HANDLE(S2C_Guild_ChangeMemberType);
    VOSK_HANDLE(S2C_Guild_MemberBan);
    VOSK_HANDLE(S2C_Guild_History_List);
    VOSK_HANDLE(S2C_Guild_Join_NewMember);
    VOSK_HANDLE(S2C_Guild_Invite_Reject_Character_Noti);
    VOSK_HANDLE(S2C_Guild_Join_Cancel_Character_Noti);
    VOSK_HANDLE(S2C_Guild_ChangeMemberType_Noti);
    VOSK_HANDLE(S2C_Guild_ChangeMaster);
}

void GuildMemberList::Show() {
    SetActive(true);
    // Windows left open over the tab from an earlier visit are closed before the list appears.
    if (_ChangeguildMasterPopup) _ChangeguildMasterPopup->Hide();
    if (_popupMessage) _popupMessage->Hide();
    if (_optionManagement) _optionManagement->Hide();
    if (_optionNormal) _optionNormal->Hide();
    const bool isManager = GuildUI::Instance && GuildUI::Instance->IsGuildManager();
    // Request is 2, so tabs 0 and 1 (members and history) are shown to everyone, while 2 and 3
    // (applications and invitations) need a manager. The grade is read on each Show, so a change
    // of grade takes effect at the next opening.
    for (size_t i = 0; i < Toggle_Tab.size(); ++i) Toggle_Tab[i]->SetActive(i < Request || isManager);
    // Both records of the current tab are dropped before Open, so each visit starts on the member
    // list rather than on the tab used last.
    _tabNum = None;
    _tabs.Forget();
    _tabs.Open(MemberList);
}

void GuildMemberList::Hide() {
    // Marks are cleared only if the member list was the tab in view, since moving to another tab
    // has already reset the flag. A uid that arrived while another tab was open therefore stays in
    // `_dotList` for the next visit. The rows' dots go out first, so the recount finds none and
    // the window's dot may be cleared too.
    if (_bIsRedDotView) {
        AllHideRedDot(MemberList);
        HideRedDot(MemberList, Get_Check_RedDot_InSlot(MemberList));
        ClearuidList();
    }
    if (_ChangeguildMasterPopup && _ChangeguildMasterPopup->IsActive()) _ChangeguildMasterPopup->Hide();
    _guildMemberSlots.Clear();
    SetActive(false);
    _tabNum = None;
    _tabs.Forget();
}

void GuildMemberList::OnChangeTab() { _tabs.OnChange(); }

// Returns a negative number when `a` comes first. The player's own record leads, then the higher
// memberType, then the higher weeklyPoint: type 2 with 10 points stands before type 1 with 500.
// Full ties give 0, and as the sort is not stable, their order among themselves is not fixed.
int GuildMemberList::SortGuildMember(const GuildMemberInfo& a, const GuildMemberInfo& b) {
    const int64_t own = MyUID();
    const bool isA = a.chrUID == own, isB = b.chrUID == own;
    if (isA != isB) return isA ? -1 : 1;
    if (a.memberType != b.memberType) return a.memberType > b.memberType ? -1 : 1;
    if (a.weeklyPoint != b.weeklyPoint) return a.weeklyPoint > b.weeklyPoint ? -1 : 1;
    return 0;
}

void GuildMemberList::Update_Guild_MemberList() {
    // Rows must go before the sort. They point into the vector, and sorting moves the records, so
    // an old row would then show and change a different member.
    _guildMemberSlots.Clear();
    if (!Guild::Instance) return;
    std::vector<GuildMemberInfo>& members = Guild::Instance->_guildMemberInfos;
    std::ranges::sort(members,
                      [](const GuildMemberInfo& a, const GuildMemberInfo& b) { return SortGuildMember(a, b) < 0; });
    const bool onlineOnly = Toggle_IsLoginMember->Value();
    // The loop has to take the members by reference: SetSlot stores the address, and the address
    // of a loop copy would dangle after the iteration.
    for (GuildMemberInfo& member : members) {
        GuildMemberSlotUI& row = _guildMemberSlots.Add();
        row.SetSlot(member, ScrollView_Member.Get());
        // The mark is restored from `_dotList` at every draw, because the rows are new each time.
        // A uid stored twice still gives one dot.
        row.SetRedDot(std::ranges::find(_dotList, member.chrUID) != _dotList.end());
        // Offline members are hidden rather than left out, so the rows still cover the whole guild
        // and the count below includes them.
        if (onlineOnly) row.SetActive(member.isLogon);
    }
    // The capacity comes from the guild's table data, or from row 1 when there is no guild window.
    // If no data is found it is shown as 0, so 12 members would read "12/0".
    const GuildData* level = GuildUI::Instance ? GuildUI::Instance->GuildTableData() : GuildTable::GetProperty(1);
    Label_MemberCount->SetText(Format("{0}/{1}", members.size(), level ? level->MemberNumber : 0));
    Relayout(*Table_Member, *ScrollView_Member);
}

void GuildMemberList::OnMembersReplaced() {
    // Active refers to the whole members tab, so the rows are also rebuilt while another inner tab
    // is in front.
    if (IsActiveInHierarchy()) return Update_Guild_MemberList();
    _guildMemberSlots.Clear();
}

// Null when the list is not drawn or the player is not in it; callers have to check.
GuildMemberSlotUI* GuildMemberList::GetMySlot() const {
    return _guildMemberSlots.Find([](const GuildMemberSlotUI& row) { return row.IsMine(); });
}

// A uid of -1 stands for no member and finds nothing. The result points into the guild's vector,
// so it should not be kept across a sort or a replacement of the list.
GuildMemberInfo* GuildMemberList::FindMember(int64_t uid) const {
    if (!Guild::Instance || uid == -1) return nullptr;
    std::vector<GuildMemberInfo>& members = Guild::Instance->_guildMemberInfos;
    const auto found = std::ranges::find(members, uid, &GuildMemberInfo::chrUID);
    return found != members.end() ? &*found : nullptr;
}

void GuildMemberList::Relayout(TableLayout& table, ScrollView& view) {
    // The rows are placed first, so that the view is reset against the new layout.
    table.Reposition();
    view.ResetPosition();
}

// ---- Red dots ----

void GuildMemberList::SetInnerDot(int tab, bool isOn, bool mayClear) {
    // Rejects None (-1) and anything from Dot_End up. Multy passes this test, so the next line
    // also checks that a sprite exists for the index; the group is updated either way.
    if (tab < 0 || tab >= Dot_End) return;
    if (tab < std::ssize(Sprite_RedDot)) Sprite_RedDot[tab]->SetActive(isOn);
    _mayClearParent = mayClear;
    _tabDots.Set(tab, isOn);
    // Back to the default, so that the choice holds for this one call.
    _mayClearParent = true;
}

// With `isOn` false this still puts out the inner dot, but the window's dot stays lit; HideRedDot
// is the one that may clear it.
void GuildMemberList::ShowRedDot(int tab, bool isOn) { SetInnerDot(tab, isOn, false); }

void GuildMemberList::HideRedDot(TabType tab, bool isOn) { SetInnerDot(tab, isOn, true); }

// Counts what the rows show now, not what `_dotList` holds, so an undrawn list gives false even
// when uids are waiting. The history has no dots of its own.
bool GuildMemberList::Get_Check_RedDot_InSlot(TabType tab) const {
    const auto lit = [](const auto& rows) {
        return std::ranges::any_of(rows, [](const auto& row) { return row->IsRedDotShown(); });
    };
    switch (tab) {
        case MemberList:
            return lit(_guildMemberSlots);
        case Request:
            return lit(_guildRequestSlots);
        case Invite:
            return lit(_guildInviteSlots);
        default:
            return false;
    }
}

void GuildMemberList::Check_AllHideRedDot() {
    // Once the list has been viewed, all its rows lose their dots and the recount gives false.
    // Otherwise the tab's dot stays lit as long as one row is still marked.
    if (_bIsRedDotView) AllHideRedDot(MemberList);
    HideRedDot(MemberList, Get_Check_RedDot_InSlot(MemberList));
}

void GuildMemberList::AllHideRedDot(TabType tab) {
    if (tab != MemberList) return;
    for (const Ref<GuildMemberSlotUI>& row : _guildMemberSlots) row->SetRedDot(false);
}

void GuildMemberList::ClearuidList() {
    // Uids the player has not had a chance to see are kept: unless the member list was opened
    // since the last clearing, this does nothing.
    if (!_bIsRedDotView) return;
    _dotList.clear();
    _bIsRedDotView = false;
}

// Called on whichever instance: the list is the guild window's.
void GuildMemberList::RedDotListClear() {
    if (Instance) Instance->_dotList.clear();
}

// ---- Replies and notices of the member list ----

void GuildMemberList::Recv_S2C_Guild_ChangeMessage(int16_t result, const std::string& message) {
    if (result == 0) {
        // The row's Info is the guild's own record, so this updates the guild's data too. With no
        // row drawn only the notice appears, and opening the member list requests the data again.
        if (GuildMemberSlotUI* mine = GetMySlot(); mine && mine->Info) mine->Info->message = message;
        Toast("kGuild_ChangeMessage_Success");
    } else if (result == 1) {
        Toast("NotGuildMember");
        if (GuildUI::Instance) GuildUI::Instance->Hide();
    }
}

void GuildMemberList::Recv_S2C_Guild_ChangeMemberType_Noti(uint8_t changeMemberType) {
    // A row on screen is marked directly. Without one, the uid goes into `_dotList` so that the
    // next draw marks the row, and the tab's dot is lit without a recount, which would find no
    // marked row.
    GuildMemberSlotUI* mine = IsActiveInHierarchy() ? GetMySlot() : nullptr;
    if (mine) {
        mine->SetRedDot(true);
        ShowRedDot(MemberList, Get_Check_RedDot_InSlot(MemberList));
    } else {
        ShowRedDot(MemberList, true);
        _dotList.push_back(MyUID());
    }
    const int64_t uid = MyUID();
    // The keys carry the character's uid, so characters on one device keep separate entries:
    // character 42 uses "Guild_uid42" and "Guild_MemberType42". The grade is stored beside the
    // guild it belongs to, and Save follows once both are set.
    const std::string uidKey = fmt::format("Guild_uid{}", uid), gradeKey = fmt::format("Guild_MemberType{}", uid);
    Settings::Delete(uidKey);
    Settings::Delete(gradeKey);
    Settings::SetString(uidKey, std::to_string(MyCharacterInfo::Instance->_characterGuildInfo._guildUID));
    Settings::SetInt(gradeKey, changeMemberType);
    Settings::Save();
}

void GuildMemberList::Recv_S2C_Guild_Join_NewMember(int64_t chrUID, const std::string&) {
    if (chrUID == -1) return;
    // The uid is stored before the list is requested, so the draw that follows the reply already
    // finds it. The tab's dot is lit at once, without waiting for the new row.
    _dotList.push_back(chrUID);
    if (GuildUI::Instance) GuildUI::Instance->Send_C2S_Guild_MemberList();
    ShowRedDot(MemberList, true);
}

}  // namespace vosk
