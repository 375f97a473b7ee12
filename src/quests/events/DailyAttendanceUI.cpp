/*
 * Runs the attendance windows: the daily calendar, the special one and the new user's. The
 * server's replies drive the first two: a reply carries a result and the number of days counted,
 * fills the cells through FillCalendar and opens the window. Only the daily window asks for its
 * data when shown. Both tell a day taken just now, which gets a stamp, from one taken earlier.
 */
#include "quests/events/DailyAttendanceUI.h"

#include "foundation/sdk/AttributionManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GlobalTable.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "quests/events/AttendanceRewardSlotUI.h"
#include "quests/events/AttendanceTables.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "wire/QuestMessages.h"

namespace vosk {

void DailyAttendanceUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_DailyAttendanceTip1, Btn_Receive, _slots);
    VOSK_METHODS(OnClick_BtnClose, OnClick_BtnReceive);
}

void DailyAttendanceUI::OnCreate() {
    Instance = this;
    SetActive(false);
    // Registered at creation, while the window is hidden, because a reply can open the window by
    // itself.
    VOSK_HANDLE(S2C_DailyAttendance);
}

void DailyAttendanceUI::Show() {
    Network::Request(PacketHelper::C2S_DailyAttendance_Send);
    Open();
}

// Opens without asking the server. The reply handler must call this and not Show, which would send
// another request and bring another reply.
void DailyAttendanceUI::Open() {
    WindowUI::Show();
    if (TopInfoUI::Instance) TopInfoUI::Instance->HideExpInfo();
    SL_DailyAttendanceTip1->SetText(GetText("SL_Tip_DailyAttendance", GlobalTable::StringNote("AttendanceStartTime")));
}

void DailyAttendanceUI::Hide() {
    WindowUI::Hide();
    EndFullScreen();
}

// Results other than these two change nothing. With a count of 3, a fresh receipt shows days 1 and
// 2 as taken and stamps day 3, while an earlier one shows all three as taken.
void DailyAttendanceUI::Recv_S2C_DailyAttendance(int16_t result, uint8_t attendanceCount) {
    const int count = attendanceCount;
    if (result == kDailyAttendanceResult_Receive) {
        FillCalendar<DailyAttendanceTable>(_slots, count, true);
        Open();
        SoundManager::Instance->PlaySoundUI("UIFx_Attendance");
        Toast("kMagicDoll_GetSynthesisFailReward_Result_Success");
        if (MainUI::Instance) {
            // The day is taken now, so both of its reminders go out.
            MainUI::Instance->HideRedDot(MenuRedDotType::kDailyAttendance);
            MainUI::Instance->HideRedDot(MenuRedDotType::kOutSideDailyAttendance);
        }
        if (count >= kDailyAttendance_RepeatRewardStartDay) Btn_Receive->SetActive(true);
        if (AttributionManager::Instance) AttributionManager::Instance->Event_Attendance(count);
    } else if (result == kDailyAttendanceResult_Received) {
        FillCalendar<DailyAttendanceTable>(_slots, count, false);
        Open();
        Toast("kBossRaid_GetMissionReward_Result_AlreadyGet");
        if (count >= kDailyAttendance_RepeatRewardStartDay) Btn_Receive->SetActive(true);
    }
}

void SpecialAttendanceUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_EventTime, _slots);
    VOSK_METHODS(OnClick_BtnClose);
}

void SpecialAttendanceUI::OnCreate() {
    Instance = this;
    SetActive(false);
    VOSK_HANDLE(S2C_SpecialAttendance);
}

void SpecialAttendanceUI::Show() {
    WindowUI::Show();
    if (TopInfoUI::Instance) TopInfoUI::Instance->HideExpInfo();
    Label_EventTime->SetText(fmt::format("{} ~ {}", GlobalTable::StringNote("SpecialAttendanceStartTime"),
                                         GlobalTable::StringNote("SpecialAttendanceEndTime")));
}

void SpecialAttendanceUI::Hide() {
    WindowUI::Hide();
    EndFullScreen();
}

void SpecialAttendanceUI::Recv_S2C_SpecialAttendance(uint8_t result, uint8_t receiveCount) {
    if (result != kSpecialAttendanceResult_Receive && result != kSpecialAttendanceResult_Received) return;
    // A reply with any other result has already returned, so false here means that the day was
    // taken earlier.
    FillCalendar<SpecialAttendanceTable>(_slots, receiveCount, result == kSpecialAttendanceResult_Receive);
    // The last cell goes without the decoration even when its day is still to come. This has to
    // follow the fill, which sets the decoration for each cell it writes.
    if (!_slots.empty()) _slots.back()->SetDecoBGActive(false);
    // Unlike the daily window's Show, this one sends no request, so the reply can call it
    // directly.
    Show();
}

void NewUserAttendanceUI::Declare(ClassInfo& type) { VOSK_METHODS(OnClick_BtnClose); }

void NewUserAttendanceUI::OnCreate() {
    Instance = this;
    SetActive(false);
}

}  // namespace vosk
