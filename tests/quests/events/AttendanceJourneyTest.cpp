/*
 * Plays the attendance calendars of a new character against the sandbox, from the tap on the HUD
 * to the stamped cell and the gold received. A hook set before entering the world records the
 * requests made in play, and the tests count them after each check-in. The tests move the calendar
 * forward by changing the check-in counts and days of the sandbox's player through the director,
 * then open the window again. A calendar's cells are looked up once and read again after it
 * reopens.
 */
#include "items/data/Currencies.h"
#include "quests/events/AttendanceRewardSlotUI.h"
#include "quests/events/AttendanceTables.h"
#include "quests/events/DailyAttendanceUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "wire/QuestMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

/// A new character in the sandbox, on the second UTC day of the special calendar's period.
class AttendanceJourney : public SandboxGameTest {
protected:
    void SetUp() override {
        // Set before EnterWorld so that recording starts with the first request in play; requests
        // from earlier stages are left out by the stage check. The lambda keeps this fixture's
        // pointer and adds to heard.
        game.GetSandbox().onRequest = [this](const sandbox::Session& session, const CPacket& request) {
            if (session.stage == sandbox::Stage::kGame)
                heard.push_back({request.getType(), request.GetSequenceNumber(), request.getSize()});
        };
        EnterWorld();
        game.RunSeconds(2);
        PutQuestsAside();
        director = std::make_unique<sandbox::Director>(game.GetSandbox());
    }

    struct Heard {
        PacketType type;
        int32_t sequence;
        uint16_t size;
    };
    /// How many requests of that type were sent, each waiting for its reply and with no fields; they are taken.
    int Sent(PacketType type) {
        int count = 0;
        // The exchange empties the record, including requests of other types, so one batch can be
        // asked about one type only.
        for (const Heard& request : std::exchange(heard, {})) {
            if (request.type != type) continue;
            ++count;
            // A sequence number other than zero marks a request that waits for its reply.
            EXPECT_NE(request.sequence, 0);
            // A packet as long as its header carries no fields.
            EXPECT_EQ(request.size, CPacket::_headerSize);
        }
        return count;
    }
    void SavePictures(std::string_view name) { TakePictures(game, name); }
    void CheckInFromHud() {
        ui.Tap("Btn_ExtendMenu");
        ui.Tap("Obj_ExtendMenu/Btn_Attendance");
        // A failed ASSERT here leaves only this helper, and the test goes on after the call.
        ASSERT_TRUE(Ui::IsShown("DailyAttendanceUI"));
        // The wait screen goes when the reply has come; two more frames let the calendar show it.
        ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WaitUI"); }));
        game.RunFrames(2);
    }

    std::vector<Heard> heard;
    std::unique_ptr<sandbox::Director> director;
};

TEST_F(AttendanceJourney, TheDailyCalendarStampsTodayAndThenShowsItTaken) {
    ASSERT_TRUE(game.RunUntil([] { return MainUI::Instance->IsRedDotShown(MenuRedDotType::kDailyAttendance); }));
    const int64_t gold = director->player.info._gold;
    // Drops what was heard while entering and waiting for the dot, so the count that follows is of
    // this check-in.
    heard.clear();
    CheckInFromHud();
    EXPECT_EQ(Sent(PacketType::protocol_C2S_DailyAttendance_Recv), 1);
    const auto& cells = DailyAttendanceUI::Instance->Cells();
    ASSERT_EQ(cells.size(), 30u);
    EXPECT_TRUE(cells[0]->IsClearShown()) << "day 1 is stamped";
    EXPECT_FALSE(cells[0]->IsReceivedShown());
    EXPECT_FALSE(cells[1]->IsClearShown() || cells[1]->IsReceivedShown());
    EXPECT_FALSE(MainUI::Instance->IsRedDotShown(MenuRedDotType::kDailyAttendance));
    EXPECT_FALSE(MainUI::Instance->IsRedDotShown(MenuRedDotType::kOutSideDailyAttendance));
    EXPECT_FALSE(Ui::IsShown("DailyAttendanceUI/Btn_Receive"));
    // Table rows count days from 1 and cells from 0, so row 1 belongs to cells[0].
    const DailyAttendanceData& first = *DailyAttendanceTable::GetProperty(1);
    // The gold comparison below holds only if the first reward is gold, so the test stops here if
    // the table says otherwise.
    ASSERT_EQ(first.RewardItemTID, kGoldTID);
    EXPECT_EQ(director->player.info._gold, gold + first.RewardItemCount) << "the day's reward";
    EXPECT_EQ(cells[0]->Item()->UID(), -1) << "shown, not owned";
    EXPECT_EQ(Ui::Text("DailyAttendanceUI/SL_DailyAttendanceTip1"), GetText("SL_Tip_DailyAttendance", "2027-01-01"));
    EXPECT_EQ(ui.LayoutFaults("DailyAttendanceUI"), "");
    SavePictures("attendance-daily");

    // The second check-in of the day shows the day taken, unstamped.
    ui.Tap("DailyAttendanceUI/Btn_Close");
    CheckInFromHud();
    // The request goes out again on the same day; it is the answer that differs, showing the day
    // taken and paying nothing.
    EXPECT_EQ(Sent(PacketType::protocol_C2S_DailyAttendance_Recv), 1);
    EXPECT_TRUE(cells[0]->IsReceivedShown());
    EXPECT_FALSE(cells[0]->IsClearShown());
    EXPECT_EQ(director->player.info._gold, gold + first.RewardItemCount) << "once a day";
    ui.Tap("DailyAttendanceUI/Btn_Close");

    // Day 29 on the next day: 28 taken, the 29th stamped, and the repeat button shown.
    director->player.checkIns = 28;
    // A day that cannot be today makes the next check-in count as new. From 28 it becomes the
    // 29th, so cells[27] is taken, cells[28] is stamped and cells[29] is still to come.
    director->player.checkInDay = -1;
    CheckInFromHud();
    EXPECT_TRUE(cells[27]->IsReceivedShown());
    EXPECT_TRUE(cells[28]->IsClearShown());
    EXPECT_FALSE(cells[29]->IsClearShown() || cells[29]->IsReceivedShown());
    EXPECT_TRUE(Ui::IsShown("DailyAttendanceUI/Btn_Receive"));
    EXPECT_EQ(ui.LayoutFaults("DailyAttendanceUI"), "");
    SavePictures("attendance-daily-29");
}

TEST_F(AttendanceJourney, TheSpecialCalendarOpensWithItsAnswerInsideItsPeriod) {
    ASSERT_TRUE(Ui::IsShown("Obj_BtnSpecialAttendance")) << "the period has begun";
    heard.clear();
    ui.Tap("Obj_BtnSpecialAttendance");
    // The window appears only once the answer is in, so it is waited for and not expected right
    // after the tap.
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("SpecialAttendanceUI"); }));
    game.RunFrames(2);
    EXPECT_EQ(Sent(PacketType::protocol_C2S_SpecialAttendance_Recv), 1);
    const auto& cells = SpecialAttendanceUI::Instance->Cells();
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_TRUE(cells[0]->IsClearShown());
    EXPECT_FALSE(cells[0]->IsDecoShown());
    EXPECT_TRUE(cells[1]->IsDecoShown()) << "a day to come";
    EXPECT_FALSE(cells[6]->IsDecoShown()) << "the last day never shows it";
    EXPECT_EQ(Ui::Text("SpecialAttendanceUI/Label_EventTime"), "2027-01-01 00:00 ~ 2027-01-31 23:59");
    EXPECT_EQ(ui.LayoutFaults("SpecialAttendanceUI"), "");
    SavePictures("attendance-special");

    ui.Tap("SpecialAttendanceUI/Btn_Close");
    ui.Tap("Obj_BtnSpecialAttendance");
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("SpecialAttendanceUI"); }));
    EXPECT_TRUE(cells[0]->IsReceivedShown());
    EXPECT_FALSE(cells[0]->IsClearShown());
    // Opening the calendar twice on one day has counted one check-in.
    EXPECT_EQ(director->player.specialCheckIns, 1);

    // With every day taken the answer is the taken calendar again.
    ui.Tap("SpecialAttendanceUI/Btn_Close");
    // All seven days are used up, and the day is reset so that the refusal comes from the full
    // count and not from a visit earlier today.
    director->player.specialCheckIns = 7;
    director->player.specialCheckInDay = -1;
    ui.Tap("Obj_BtnSpecialAttendance");
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("SpecialAttendanceUI"); }));
    EXPECT_TRUE(cells[6]->IsReceivedShown());
    EXPECT_FALSE(cells[6]->IsDecoShown());
}

TEST_F(AttendanceJourney, TheWelcomeCalendarIsAnEmptyWindow) {
    // Shown directly and not through the HUD; the test covers its layout and its close button.
    NewUserAttendanceUI::Instance->Show();
    game.RunFrames(2);
    EXPECT_EQ(ui.LayoutFaults("NewUserAttendanceUI"), "");
    SavePictures("attendance-new-user");
    ui.Tap("NewUserAttendanceUI/Btn_Close");
    EXPECT_FALSE(Ui::IsShown("NewUserAttendanceUI"));
}

}  // namespace
}  // namespace vosk::test
