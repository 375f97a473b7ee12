/*
 * Tests the achievements tab of the quest window in two ways. The Achievements fixture scripts the
 * server: Report pushes records, taps send requests, and the test answers them itself, which makes
 * refusals and odd records possible. AchievementsJourney uses the sandbox as the server, so
 * counting, reward and next stage run from end to end. Both read the result from the interface,
 * through row texts, the detail panel, the bar and the red dots.
 */
#include "items/inventory/ItemInven.h"
#include "quests/steps/QuestProgressUI.h"
#include "quests/window/QuestUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Achievements.h"
#include "tests/quests/QuestTabFixture.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TableText.h"
#include "ui/hud/MainUI.h"
#include "widgets/Slider.h"
#include "wire/QuestMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// These are achievement groups. A stage has its own id, such as 3002 for the second stage of group
// 1, and a record names both.
constexpr int32_t kSlimes = 1, kHunts = 2, kLevels = 3, kPotions = 4;
constexpr int32_t kDewSlime = 1001, kHealingPotion = 10101;

std::string Row(int index) { return fmt::format("QuestUI/slot_{:03}", index); }
std::string Detail(const char* label) { return Ui::Text(std::string("QuestUI/_achievementUI/") + label); }
bool Shows(const std::string& path) { return Ui::IsShown(path); }
bool AchievementDot() { return QuestUI::Instance->IsRedDotShown(QuestUI::kAchievement_RedDot); }
float Bar() { return Ui::Find("QuestUI/Slider_AchiveMentGoal")->Get<ProgressBar>()->Value(); }

/// The achievements as a test's server reports them.
class Achievements : public QuestTabFixture {
protected:
    // The frames after the push let the client take in the message before the test looks at the
    // interface.
    void Report(const std::vector<AchievementInfo>& records) {
        server.Push(S2C_Achievement_List_Send, records);
        game.RunFrames(3);
    }

    void OpenAchievements() { OpenMainTab(3); }
};

TEST_F(Achievements, ReachedStagesComeFirstAndEachRewardMovesItsGroupOn) {
    // Reported out of order on purpose. Rewards that wait come first, then the group still
    // counting, then the collected one.
    Report({{3101, kHunts, 20, false},
            {3002, kSlimes, 60, false},
            {3203, kLevels, 20, true},
            {3301, kPotions, 10, false}});
    EXPECT_TRUE(AchievementDot());
    EXPECT_TRUE(MainUI::Instance->IsRedDotShown(MenuRedDotType::kQuest));
    OpenAchievements();
    EXPECT_EQ(Ui::Text(Row(0)), "Slime Slayer II\nCollect");
    EXPECT_EQ(Ui::Text(Row(1)), "Mira's Best Customer I\nCollect");
    EXPECT_EQ(Ui::Text(Row(2)), "Monster Hunter I");
    EXPECT_EQ(Ui::Text(Row(3)), "Growing Strong III\nCollected");
    // The label shows the count beyond its goal, while the bar stops at 1.
    EXPECT_EQ(Detail("label_AchivementGoal"), "60 / 50");
    EXPECT_FLOAT_EQ(Bar(), 1);
    EXPECT_EQ(Detail("label_AchivementGoalInfo"), "Defeat 50 Dew Slimes");
    EXPECT_TRUE(Shows("QuestUI/RewardItemSlots[1]"));
    EXPECT_FALSE(Shows("QuestUI/RewardItemSlots[2]"));
    EXPECT_EQ(ui.LayoutFaults("QuestUI"), "");
    SavePicture("quest-window-achievements");
    ui.Tap(Row(2));
    // The bar is the plain ratio here, 20 / 50 = 0.4.
    EXPECT_EQ(Detail("label_AchivementGoal"), "20 / 50");
    EXPECT_FLOAT_EQ(Bar(), 0.4f);

    // The button belongs to row 1 although row 2 is chosen, so the request must carry that row's
    // stage.
    ui.Tap(Row(1) + "/Btn_GetReward");
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_Achievement_GetReward)), std::tuple(3301));
    server.Reply(S2C_Achievement_GetReward_Send, 0, 3301);
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), "Reward received.");
    // The group shows its next stage in place, counting on from where it stood.
    EXPECT_EQ(Ui::Text(Row(1)), "Mira's Best Customer II");
    EXPECT_EQ(Detail("label_AchivementGoal"), "10 / 100") << "the rewarded row's details, though another was chosen";
    // Slime Slayer II still waits for its reward, so the dot stays.
    EXPECT_TRUE(AchievementDot());

    // Taking all: the last stage of its group is marked and stays; the dot goes out with the last reward.
    Report({{3003, kSlimes, 250, false}, {3102, kHunts, 300, false}});
    // Leaving the tab and coming back builds the list anew from the records just reported.
    ui.Tap("QuestUI/Toggles_MainTab[0]");
    Settle();
    ui.Tap("QuestUI/Toggles_MainTab[3]");
    Settle();
    EXPECT_EQ(Ui::Text(Row(0)), "Slime Slayer III\nCollect");
    EXPECT_EQ(Ui::Text(Row(1)), "Monster Hunter II\nCollect");
    EXPECT_EQ(ui.Text("QuestUI/RewardItemSlots[1]"), "50") << "the rubies of the third column are the second reward";
    ui.Tap("QuestUI/Btn_AllGetReward");
    // Requests are expected in the order of the rows, and each is answered before the next is
    // expected.
    for (const int32_t stage : {3003, 3102}) {
        EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_Achievement_GetReward)), std::tuple(stage));
        server.Reply(S2C_Achievement_GetReward_Send, 0, stage);
    }
    game.RunFrames(3);
    // A repeated toast keeps one line; each reply was answered above.
    EXPECT_EQ(TakeToasts(), "Reward received.");
    // Group 1 has no stage after 3003, so its row stays as collected. Group 2 moves on to a third
    // stage that its count of 300 does not reach.
    EXPECT_EQ(Ui::Text(Row(0)), "Slime Slayer III\nCollected");
    EXPECT_EQ(Ui::Text(Row(1)), "Monster Hunter III");
    EXPECT_FALSE(AchievementDot());
    EXPECT_FALSE(MainUI::Instance->IsRedDotShown(MenuRedDotType::kQuest));
}

TEST_F(Achievements, RefusalsOnlySayWhyAndARecordWithoutAStageIsAnEmptyRow) {
    // The second record names a stage that the table does not have. It must still take up a row
    // without breaking the first.
    Report({{3001, kSlimes, 12, false}, {9999, 9, 5, false}});
    OpenAchievements();
    EXPECT_EQ(Ui::Text(Row(0)), "Slime Slayer I\nCollect");
    EXPECT_EQ(Ui::Text(Row(1)), "") << "no stage, no button";

    struct Case {
        int16_t result;
        std::string toast;
    };
    // The first three codes each have their own message. The last is unknown and must stay silent.
    for (const Case& c :
         {Case{1, "You have already received this reward."}, Case{2, "This achievement is not reached yet."},
          Case{3, "This achievement could not be found."}, Case{42, ""}}) {
        server.Push(S2C_Achievement_GetReward_Send, c.result, 3001);
        game.RunFrames(3);
        EXPECT_EQ(TakeToasts(), c.toast) << c.result;
    }
    // A refusal must not move the group on, so the record still names its first stage.
    EXPECT_EQ(MyCharacterInfo::Instance->_achievementList[0].tableID, 3001);
    // A reward for a stage that no row shows changes no record, and still says so.
    server.Push(S2C_Achievement_GetReward_Send, 0, 3002);
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), "Reward received.");
    EXPECT_EQ(MyCharacterInfo::Instance->_achievementList[0].tableID, 3001);
    EXPECT_TRUE(AchievementDot());

    // A stage without a count is reached at once.
    ASSERT_TRUE(LoadRows("AchievementTable", {"ID='3001' NextID='-1' GroupID='1' Title='Zero' Count='0'"}));
    ui.Tap("QuestUI/Toggles_MainTab[0]");
    Settle();
    ui.Tap("QuestUI/Toggles_MainTab[3]");
    Settle();
    EXPECT_FLOAT_EQ(Bar(), 1);
}

/// The achievements against the sandbox, which counts them from what the player does.
class AchievementsJourney : public SandboxGameTest {};

TEST_F(AchievementsJourney, KillsReachAStageWhoseRewardArrivesAndMovesTheGroupOn) {
    EnterWorld();
    // The greeting opens some time after arrival. Hiding it before it appears would leave it to
    // cover the taps below.
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestProgressUI/Obj_Dialogue"); }, 20));
    QuestProgressUI::Instance->Hide();
    game.RunFrames(3);
    EXPECT_FALSE(AchievementDot());
    sandbox::Director director(game.GetSandbox());
    sandbox::CountAchievements(director.world, director.player, kMissionClearType_MonsterKill, kDewSlime, 10);
    game.RunFrames(5);
    EXPECT_TRUE(AchievementDot());

    ui.Tap("Btn_Quest");
    game.RunSeconds(0.5);
    ui.Tap("QuestUI/Toggles_MainTab[3]");
    game.RunSeconds(0.5);
    EXPECT_EQ(Ui::Text(Row(0)), "Slime Slayer I\nCollect");
    EXPECT_EQ(Ui::Text(Row(1)), "Monster Hunter I");
    // An item that the player does not carry has no stack, which counts as zero.
    const auto potions = [] {
        const ItemPtr stack = ItemInven::Instance->GetItemInfoFromTableID(kHealingPotion);
        return stack ? stack->Count() : 0;
    };
    const int64_t before = potions();
    ui.Tap(Row(0) + "/Btn_GetReward");
    // The reward is awaited in the inventory itself, since it arrives some frames after the tap.
    ASSERT_TRUE(game.RunUntil([&] { return potions() == before + 10; }));
    EXPECT_EQ(Ui::Text(Row(0)), "Slime Slayer II");
    // The ten kills carry over to the next stage, and the sandbox's own record must have moved to
    // 3002 as well.
    EXPECT_EQ(Detail("label_AchivementGoal"), "10 / 50");
    EXPECT_FALSE(AchievementDot());
    EXPECT_EQ(director.player.achievements.at(kSlimes).tableID, 3002);
}

}  // namespace
}  // namespace vosk::test
