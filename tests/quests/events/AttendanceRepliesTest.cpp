/*
 * Pushes attendance answers straight to the client, without any request, to check how the result
 * code and the day count are read. Refused results must leave windows, cells and toasts as they
 * were; result 1 opens the calendar with the counted days taken. The refusals come first, while
 * the cells are still untouched.
 */
#include "quests/events/AttendanceRewardSlotUI.h"
#include "quests/events/DailyAttendanceUI.h"
#include "tests/support/game/GameTest.h"
#include "wire/QuestMessages.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// The calendars' answers as a server may send them, whatever the sandbox would do.
class AttendanceReplies : public ScriptedGameTest {
protected:
    void SetUp() override { EnterAsListed(); }
    static std::string Toasts() { return Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : ""; }
};

TEST_F(AttendanceReplies, AnAnswerOtherThanTakenOrTakenBeforeChangesNothing) {
    const auto& special = SpecialAttendanceUI::Instance->Cells();
    ASSERT_FALSE(special.empty());
    for (const uint8_t result : {uint8_t{2}, uint8_t{3}, uint8_t{9}}) {
        server.Push(S2C_SpecialAttendance_Send, result, uint8_t{3});
        game.RunFrames(3);
        EXPECT_FALSE(Ui::IsShown("SpecialAttendanceUI")) << "result " << int(result);
        EXPECT_FALSE(special[0]->IsReceivedShown() || special[0]->IsClearShown());
    }
    const auto& daily = DailyAttendanceUI::Instance->Cells();
    ASSERT_FALSE(daily.empty());
    // Kept for comparison, since a toast may already be showing for another reason.
    const std::string toasts = Toasts();
    // The daily result is pushed as 16 bits and the special one as 8.
    server.Push(S2C_DailyAttendance_Send, int16_t{2}, uint8_t{5});
    game.RunFrames(3);
    EXPECT_FALSE(Ui::IsShown("DailyAttendanceUI"));
    EXPECT_FALSE(daily[0]->IsReceivedShown() || daily[0]->IsClearShown());
    EXPECT_EQ(Toasts(), toasts) << "no message";

    // Taken before: the counted days show taken, none stamped, and the window opens.
    server.Push(S2C_SpecialAttendance_Send, uint8_t{1}, uint8_t{2});
    game.RunFrames(3);
    ASSERT_TRUE(Ui::IsShown("SpecialAttendanceUI"));
    EXPECT_TRUE(special[1]->IsReceivedShown());
    EXPECT_FALSE(special[2]->IsReceivedShown());
    EXPECT_FALSE(special[1]->IsClearShown());
    EXPECT_FALSE(special.back()->IsDecoShown());
    // Likewise 28 ends at index 27, one day short of the repeat button.
    server.Push(S2C_DailyAttendance_Send, int16_t{1}, uint8_t{28});
    game.RunFrames(3);
    ASSERT_TRUE(Ui::IsShown("DailyAttendanceUI"));
    EXPECT_TRUE(daily[27]->IsReceivedShown());
    EXPECT_FALSE(daily[28]->IsReceivedShown() || daily[27]->IsClearShown());
    EXPECT_FALSE(Ui::IsShown("DailyAttendanceUI/Btn_Receive")) << "from day 29 on";
}

}  // namespace
}  // namespace vosk::test
