/*
 * Pushes death packets straight to the client and checks how the penalty screen presents the lost
 * experience and items. No restart follows from a scripted server, so the test hides the restart
 * tip itself to reach the state in which the screen can be confirmed. The cases run on one open
 * screen, so each packet must also replace what the last one showed.
 */
#include "combat/sleep/SleepModeUI.h"
#include "quests/restore/DeathPenaltyUI.h"
#include "tests/support/game/GameTest.h"
#include "ui/settings/SettingUI.h"
#include "wire/QuestMessages.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

class DeathPenalty : public ScriptedGameTest {
protected:
    void SetUp() override { EnterAsListed(); }

    // The three frames let the client handle the packet and update the screen before a check reads
    // it.
    void Die(int64_t exp, const std::vector<int32_t>& lostItems) {
        server.Push(S2C_Death_Penalty_Send, exp, lostItems);
        game.RunFrames(3);
    }

    static std::vector<bool> ShownIcons() {
        std::vector<bool> shown;
        for (int i = 0; i < 5; ++i) shown.push_back(Ui::IsShown(fmt::format("DeathPenaltyUI/ItemIcons[{}]", i)));
        return shown;
    }
};

TEST_F(DeathPenalty, TheScreenShowsTheLossesInOrderAndEndsSleepMode) {
    ui.Tap("Btn_ExtendMenu");
    ui.Tap("Btn_Sleep");
    ASSERT_TRUE(SettingUI::Instance->IsSleepModeStarted());
    // An id without a row shows nothing, and there are icons for five.
    Die(1234, {10101, 424242, 10201, 10301, 20102, 20202});
    EXPECT_FALSE(SettingUI::Instance->IsSleepModeStarted());
    EXPECT_TRUE(Ui::IsShown("DeathPenaltyUI"));
    EXPECT_EQ(Ui::Text("DeathPenaltyUI/Label_LossExp"), "1,234");
    // The second id has no row, so its slot stays hidden and the later items keep their places;
    // the sixth id finds no slot.
    EXPECT_EQ(ShownIcons(), (std::vector<bool>{true, false, true, true, true}));
    EXPECT_FALSE(Ui::IsShown("DeathPenaltyUI/Btn_Confirm")) << "not before the restart";
    EXPECT_EQ(ui.LayoutFaults("DeathPenaltyUI"), "");
    SavePicture("death-losses");

    // Empty losses must hide the four icons still shown from the first death.
    Die(0, {});
    EXPECT_EQ(Ui::Text("DeathPenaltyUI/Label_LossExp"), "0");
    EXPECT_EQ(ShownIcons(), std::vector<bool>(5, false));

    // Each death waits for its own restart.
    DeathPenaltyUI::Instance->HideRestartTip();
    EXPECT_TRUE(Ui::IsShown("DeathPenaltyUI/Btn_Confirm"));
    Die(5, {10101});
    EXPECT_TRUE(Ui::IsShown("DeathPenaltyUI/Label_RestartTip"));
    EXPECT_FALSE(Ui::IsShown("DeathPenaltyUI/Btn_Confirm"));
    EXPECT_EQ(ShownIcons(), (std::vector<bool>{true, false, false, false, false}));
}

}  // namespace
}  // namespace vosk::test
