/*
 * Fills the guild's summary from the shared Guild record and runs the attendance and reward
 * exchange with the server. Show starts a routine that leads to DrawSummary, which writes the
 * labels, sends whichever requests the record's flags call for and opens the enemy list. The
 * answers arrive in the handlers registered by AwakeAddPackets, which update those same flags and
 * then redraw the count, open a reward table or send the next request. The red dots are kept
 * twice, as sprites on the panel and in a group that feeds the guild window's tab.
 */
#include "guild/core/GuildInfoUI.h"

#include "engine/text/Format.h"
#include "foundation/tables/GlobalTable.h"
#include "guild/core/GuildAttendanceRewardUI.h"
#include "guild/core/GuildUI.h"
#include "guild/donation/GuildPopupDonation.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"
#include "wire/GuildContentMessages.h"
#include "wire/GuildMessages.h"

namespace vosk {
namespace {

// These values are compared with the number the server sends, so their order matters: success is
// 0, already attended is 1 and first day is 2. The underlying type matches the int16_t result of
// Recv_S2C_Guild_Attendance.
enum Guild_AttendanceResult : int16_t {
    kGuild_Attendance_Success,
    kGuild_Attendance_AlreadyToday,
    kGuild_Attendance_FirstDay,
};

constexpr ResultText kAttendanceResults[] = {
    {kGuild_Attendance_Success, "kGuild_Attendance_Success"},
    {kGuild_Attendance_AlreadyToday, "kGuild_Attendance_AlreadyToday"},
    {kGuild_Attendance_FirstDay, "kGuild_Attendance_FirstDay"},
};

// kTypeEnd follows the four real dots and so equals their count, 4. A new dot belongs before it.
constexpr int kDotCount = static_cast<int>(GuildInfoUI::GuildInfoRedDotType::kTypeEnd);

// Hands out a reference to the live record, so each call sees the latest values. Guild::Instance
// must exist by then.
const GuildInfo& Record() { return Guild::Instance->_guildInfo; }

/// Sends an empty request, unless one of its kind still waits for its answer.
template <class Writer>
void RequestOnce(PacketType type, Writer writer) {
    if (PacketManager::Instance->IsWaitPacketType(type)) return;
    Network::Request(writer);
}

}  // namespace

void GuildInfoUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_RedDot, Label_GuildName, Label_GuildLevel_A, Label_GuildExp_A, Sprite_GuildBG, Sprite_GuildMark,
                Sprite_GuildLevel_A, SL_GuildNotice, Label_GuildNotice, SL_GuildProfile, Label_GuildProfile,
                SL_GuildMaster, Label_GuildMaster, SL_GuildMember, Label_GuildMember, SL_GuildLevel, Label_GuildLevel,
                SL_GuildPolicy, Label_GuildPolicy, SL_GuildRank, Label_GuildRank, SL_LogInMember, Label_LogInMember,
                SL_Attendance, Label_Attendance, SL_AttendanceTip, SL_BtnDonation, SL_BtnAttendance, Toggle_GuildTab,
                Label_GuildTab, ScrollView_List, Table_List, Res_GuildDiplomacySlotUI, Button_Add, Button_Request,
                Label_BtnRequest, Label_GuildListCount, isRequestTabInvite);
    VOSK_METHODS(OnClick_Attendance, OnClickDonation, OnChangeGuildListTab, OnClick_AddGuild, OnClick_Request);
}

// The panel's dots light the guild window's information tab; it is cleared when none of them is left.
GuildInfoUI::GuildInfoUI()
    : _redDots(kDotCount, [](bool isLit) {
          // Dots can change while there is no guild window; the change is then not passed on to
          // its tab.
          if (!GuildUI::Instance) return;
          isLit ? GuildUI::Instance->ShowRedDot(GuildUI::kGuildInfo)
                : GuildUI::Instance->HideRedDot(GuildUI::kGuildInfo);
      }) {}

void GuildInfoUI::OnCreate() {
    // All four lists are bound to the same row template and the same table.
    for (RowList<GuildDiplomacySlotUI>* list :
         {&_slotEnemyList, &_slotAllianceList, &_slotSendRequestList, &_slotRecvRequestList}) {
        list->Bind(Res_GuildDiplomacySlotUI, Table_List->Object());
    }
    // The donation button's dot comes first in the layout; the dots are told apart by their numbers.
    std::ranges::sort(Sprite_RedDot, {}, [](const Ref<Widget>& dot) { return dot->Object().Name(); });
    for (const Ref<Widget>& dot : Sprite_RedDot) dot->SetActive(false);
    // The popups are looked up once, here, so both must have their Instance set before this panel
    // is created. Show and Hide use GuildPopDonation without a check.
    GuildPopDonation = GuildPopupDonation::Instance;
    _guildAttendanceRewardUI = GuildAttendanceRewardUI::Instance;
    AwakeAddPackets();
}

// Each name here has a Recv_ method of the same name in the class; a new answer needs both.
void GuildInfoUI::AwakeAddPackets() {
    VOSK_HANDLE(S2C_Guild_Attendance);
    VOSK_HANDLE(S2C_Guild_AttendanceGetReward);
    VOSK_HANDLE(S2C_Guild_WeeklyGetReward);
    VOSK_HANDLE(S2C_Guild_Enemy_List);
    VOSK_HANDLE(S2C_Guild_Alliance_List);
    VOSK_HANDLE(S2C_Guild_Alliance_RecvRequestList);
    VOSK_HANDLE(S2C_Guild_Alliance_SendRequestList);
    VOSK_HANDLE(S2C_Guild_Enemy_Delete);
    VOSK_HANDLE(S2C_Guild_Enemy_Regist);
    VOSK_HANDLE(S2C_Guild_Alliance_Cancel);
    VOSK_HANDLE(S2C_Guild_Alliance_Request);
    VOSK_HANDLE(S2C_Guild_Alliance_RequestCancel);
    VOSK_HANDLE(S2C_Guild_Alliance_RequestReject);
    VOSK_HANDLE(S2C_Guild_Alliance_RequestAccept);
    VOSK_HANDLE(S2C_Guild_Donation);
    VOSK_HANDLE(S2C_Guild_Alliance_Request_Noti);
    VOSK_HANDLE(S2C_Guild_Alliance_RequestCancel_Noti);
    VOSK_HANDLE(S2C_Guild_Alliance_RequestReject_Noti);
}

void GuildInfoUI::OnStart() {
    const std::pair<Ref<Label>&, std::string_view> captions[] = {
        {SL_GuildProfile, "Guild_Info_GuildIntroduction"},
        {SL_GuildMaster, "Guild_Info_GuildMasterName"},
        {SL_GuildMember, "Guild_MainTab_GuildMember"},
        {SL_GuildLevel, "Guild_Info_GuildLVInfo"},
        {SL_GuildPolicy, "Guild_Info_GuildPlayRule"},
        {SL_GuildRank, "Guild_Info_GuildRank"},
        {SL_LogInMember, "Guild_Info_GuildOnlineNumber"},
        {SL_Attendance, "Guild_Info_GuildTodayAttendenceNumber"},
        {SL_AttendanceTip, "Guild_Guide_AttendenceDonationResetTime"},
        {SL_GuildNotice, "Guild_Info_Notice"},
        {SL_BtnAttendance, "Btn_Guild_ActiveReward"},
    };
    for (const auto& [label, key] : captions) label->SetText(GetText(key));
    constexpr std::string_view kListCaptions[] = {"Btn_Guild_EnemyGuild", "Btn_Guild_AllianceGuild",
                                                  "Btn_Guild_AllianceRequest"};
    // Stops at the shorter of the two, so a layout with two tab labels gets the first two
    // captions. The captions follow the order of GuildInfoTab: enemy, alliance, request.
    for (size_t i = 0; i < Label_GuildTab.size() && i < std::size(kListCaptions); ++i) {
        Label_GuildTab[i]->SetText(GetText(kListCaptions[i]));
    }
}

void GuildInfoUI::Show() {
    // Closes the donation popup only when the tab is being opened; calling Show on a tab already
    // in view leaves the popup as it is.
    if (!IsActive()) GuildPopDonation->Hide();
    SetActive(true);
    // Also drops a weekly table that waits to be shown.
    StopAllRoutines();
    StartRoutine(WaitForGuildInfo(), "WaitForGuildInfo");
    // Only managers see the request tab, so only they fetch a request list: the received one or
    // the sent one, as isRequestTabInvite says.
    if (GuildUI::Instance->IsGuildManager()) {
        isRequestTabInvite ? Send_C2S_Guild_Alliance_RecvRequestList() : Send_C2S_Guild_Alliance_SendRequestList();
    }
}

void GuildInfoUI::Hide() {
    GuildPopDonation->Hide();
    SetActive(false);
}

Routine GuildInfoUI::WaitForGuildInfo() {
    if (PacketManager::Instance->IsWaitPacketType(PacketType::protocol_C2S_Guild_Info_Send)) co_await NextFrame();
    DrawSummary();
}

void GuildInfoUI::DrawSummary() {
    const Guild& guild = *Guild::Instance;
    const GuildInfo& info = guild._guildInfo;
    const GuildData* level = guild.GuildTableData();
    GuildUI::SetGuildEmblem(info.guildmark, *Sprite_GuildBG, *Sprite_GuildMark);
    Label_GuildName->SetText(info.guildName);
    Label_GuildNotice->SetText(info.guildNotice);
    Label_GuildProfile->SetText(info.guildProfile);
    Label_GuildMaster->SetText(info.guildMasterNickname);
    // level is null when GuildTableData finds no row; the member limit then reads 0 and the
    // experience bar below stays empty.
    Label_GuildMember->SetText(Format("{0}/{1}", info.memberCount, level ? level->MemberNumber : 0));
    const std::string levelText = Format("{0}{1}", GetText("Lv."), info.level);
    Label_GuildLevel->SetText(levelText);
    Label_GuildLevel_A->SetText(levelText);
    Label_GuildPolicy->SetText(GuildUI::GetGuildPolicy(info.playRule));
    // A rank of 0 or less means the guild has none yet, and shows as text instead of a number.
    Label_GuildRank->SetText(info.rank <= 0 ? GetText("UnRank") : std::to_string(info.rank));
    Label_LogInMember->SetText(
        GetText("Guild_Reward_AttendenceZero", Format("{0} / {1}", info.loginMemberCount, info.memberCount)));
    DrawAttendance();
    // A level that needs no experience shows an empty bar.
    const double share = level && level->LevelUpExp > 0 ? static_cast<double>(info.exp) / level->LevelUpExp : 0;
    // share is a fraction of the level: 300 of 1200 experience gives 0.25, which fills a quarter
    // of the bar and is multiplied by 100 for the label.
    Sprite_GuildLevel_A->SetFillAmount(static_cast<float>(share));
    Label_GuildExp_A->SetText(Format("{0}%", FormatNumber(share * 100, "F2")));
    Button_Add->SetActive(false);
    Button_Request->SetActive(false);
    DrawDonationButton();

    // Attendance is registered by drawing the summary, without a click. The success answer sets
    // _isAttendance, so later draws don't ask again.
    if (!guild._isAttendance) Send_C2S_GuildAttendance();
    // One reward is asked for at a time. If both flags are set, the attendance reward goes first
    // and its answer sends the weekly request.
    if (guild._getAttendanceReward) {
        Send_C2S_GetAttendanceReward();
    } else if (guild._getWeeklyReward) {
        Send_C2S_GetWeeklyReward();
    }

    // AllianceRequest is 2, so the tab is touched only if the layout has at least three toggles.
    if (Toggle_GuildTab.size() > AllianceRequest) {
        Toggle_GuildTab[AllianceRequest]->SetActive(GuildUI::Instance->IsGuildManager());
    }
    // Every draw forgets the open list and returns to the enemy tab, even if the player was
    // looking at another one.
    _guildInfoTab = None;
    if (!Toggle_GuildTab.empty()) {
        Toggle_GuildTab[Enemy]->ResetSilently();
        Toggle_GuildTab[Enemy]->SetValue(true);
        OnChangeGuildListTab();
    }
}

// Kept apart from DrawSummary so that an attendance answer can refresh the count without resetting
// the tabs or sending requests.
void GuildInfoUI::DrawAttendance() {
    Label_Attendance->SetText(GetText("Guild_Reward_AttendenceZero", Record().todayAttendanceCount));
}

void GuildInfoUI::OnClick_Attendance() {
    // The attendance table has to be open before the routine starts, because ShowWeeklyTable waits
    // only while a table is active. Stopping the earlier routine first keeps repeated clicks from
    // leaving several waiting.
    _guildAttendanceRewardUI->Show(GuildAttendanceRewardUI::Attendance);
    StopRoutine("ShowWeeklyTable");
    StartRoutine(ShowWeeklyTable(), "ShowWeeklyTable");
}

// The weekly table follows when the player has closed the one that shows.
Routine GuildInfoUI::ShowWeeklyTable() {
    while (_guildAttendanceRewardUI->IsActive()) co_await NextFrame();
    _guildAttendanceRewardUI->Show(GuildAttendanceRewardUI::Weelky);
}

void GuildInfoUI::Send_C2S_GuildAttendance() {
    RequestOnce(PacketType::protocol_C2S_Guild_Attendance_Send, PacketHelper::C2S_Guild_Attendance_Send);
}

void GuildInfoUI::Send_C2S_GetAttendanceReward() {
    RequestOnce(PacketType::protocol_C2S_Guild_AttendanceGetReward_Send,
                PacketHelper::C2S_Guild_AttendanceGetReward_Send);
}

void GuildInfoUI::Send_C2S_GetWeeklyReward() {
    RequestOnce(PacketType::protocol_C2S_Guild_WeeklyGetReward_Send, PacketHelper::C2S_Guild_WeeklyGetReward_Send);
}

void GuildInfoUI::Recv_S2C_Guild_Attendance(int16_t result, int16_t attendanceCount) {
    // Only a success changes the record and the label; every result goes on to the toast.
    if (result == kGuild_Attendance_Success) {
        Guild& guild = *Guild::Instance;
        guild._guildInfo.todayAttendanceCount = attendanceCount;
        guild._isAttendance = true;
        DrawAttendance();
    }
    ToastResult(kAttendanceResults, result);
}

// A failed reward is not asked for again before the next information.
void GuildInfoUI::Recv_S2C_Guild_AttendanceGetReward(uint8_t result) {
    Guild& guild = *Guild::Instance;
    guild._getAttendanceReward = false;
    if (result == 0) _guildAttendanceRewardUI->Show(GuildAttendanceRewardUI::Attendance);
    // Runs whether or not the attendance reward succeeded, so a failure there doesn't hold back
    // the weekly one.
    if (guild._getWeeklyReward) Send_C2S_GetWeeklyReward();
}

void GuildInfoUI::Recv_S2C_Guild_WeeklyGetReward(uint8_t result) {
    // Cleared before the result is checked, so a failed request isn't repeated by the next draw
    // unless the flag is set again.
    Guild::Instance->_getWeeklyReward = false;
    if (result != 0) return;
    // If the attendance table is still open, the weekly one waits for it to close; otherwise it
    // needn't wait.
    StopRoutine("ShowWeeklyTable");
    StartRoutine(ShowWeeklyTable(), "ShowWeeklyTable");
}

// The dot's number is also its position in the sorted Sprite_RedDot. The two limits are separate:
// in a layout with three sprites, kDonation (3) lights none but is still counted in _redDots and
// can reach the window's tab. kTypeEnd and negative values are ignored.
void GuildInfoUI::ShowRedDot(GuildInfoRedDotType dot) {
    const int index = static_cast<int>(dot);
    if (index < 0 || index >= kDotCount) return;
    if (index < std::ssize(Sprite_RedDot)) Sprite_RedDot[index]->SetActive(true);
    _redDots.Show(index);
}

// Takes the same limits as ShowRedDot, so a dot that was counted without a sprite can also be
// cleared.
void GuildInfoUI::HideRedDot(GuildInfoRedDotType dot) {
    const int index = static_cast<int>(dot);
    if (index < 0 || index >= kDotCount) return;
    if (index < std::ssize(Sprite_RedDot)) Sprite_RedDot[index]->SetActive(false);
    _redDots.Hide(index);
}

}  // namespace vosk
