/*
 * Tests the missions tab of the quest window, first against a scripted server and then against the
 * sandbox. In MissionsTab the test reports missions, checks the requests that taps send and
 * answers them itself, so it can also send refusals and replies nobody asked for. In
 * MissionsJourney the sandbox counts kills and used items and hands out the rewards. Most checks
 * read the rows, the buttons below the details and the red dots, which have to agree after each
 * reply.
 */
#include "items/inventory/ItemInven.h"
#include "quests/quest/QuestEnums.h"
#include "quests/steps/QuestProgressUI.h"
#include "quests/window/QuestUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Missions.h"
#include "tests/quests/QuestTabFixture.h"
#include "tests/support/game/GameTest.h"
#include "ui/hud/MainUI.h"
#include "widgets/Toggle.h"
#include "wire/QuestMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// The first three are daily missions and share a side tab; the last is a weekly one.
constexpr int32_t kSlimeSweep = 2001, kFieldRations = 2002, kHuntersRound = 2003, kWolfCull = 2101;
constexpr int32_t kDewSlime = 1001, kHealingPotion = 10101;

std::string Row(int index) { return fmt::format("QuestUI/QuestSlotUI_{:03}", index); }
std::string SideTab(int index) { return fmt::format("QuestUI/Res_QuestLevelSideTabSlotUI#{}", index); }
std::string Detail(const char* label) { return Ui::Text(std::string("QuestUI/_questSubUI/") + label); }
bool Shows(const std::string& path) { return Ui::IsShown(path); }
bool MissionDot() { return QuestUI::Instance->IsRedDotShown(QuestUI::kSubQuest_RedDot); }

/// The missions as the server reports them, and the tab that shows them, against a test's server.
class MissionsTab : public QuestTabFixture {
protected:
    // The frames let the client handle the message, so callers can check the interface straight
    // away.
    void Report(const std::vector<MissionInfo>& missions) {
        server.Push(S2C_Mission_List_Send, missions);
        game.RunFrames(3);
    }

    void OpenMissions() { OpenMainTab(1); }
};

TEST_F(MissionsTab, ListsTheReportedMissionsFinishedFirstAndTakesOneOrAll) {
    // Each entry holds the mission, its count and whether the reward was taken. Two daily missions
    // are finished, Field Rations is not, and the weekly one has already paid out.
    Report({{kHuntersRound, 20, false}, {kFieldRations, 1, false}, {kSlimeSweep, 5, false}, {kWolfCull, 30, true}});
    EXPECT_TRUE(MissionDot()) << "a reward waits";
    EXPECT_TRUE(MainUI::Instance->IsRedDotShown(MenuRedDotType::kQuest));
    OpenMissions();
    ASSERT_TRUE(Ui::Find(SideTab(0))->Get<Toggle>()->Value());
    EXPECT_EQ(Ui::Text(SideTab(0)), "Daily");
    EXPECT_TRUE(Shows(SideTab(0) + "/Obj_RedDot"));
    EXPECT_FALSE(Shows(SideTab(1) + "/Obj_RedDot")) << "the weekly reward has been taken";
    // Finished missions lead the list. Slime Sweep stands before Hunter's Round although it was
    // reported after it.
    EXPECT_EQ(Ui::Text(Row(0)), "Slime Sweep\nComplete");
    EXPECT_EQ(Ui::Text(Row(1)), "Hunter's Round\nComplete");
    EXPECT_EQ(Ui::Text(Row(2)), "Field Rations\nIn progress");
    EXPECT_EQ(Detail("Label_Detail_02_Info"), "Defeat 5 Dew Slimes");
    EXPECT_EQ(Detail("Label_Detail_02_Progress"), "Progress 5/5");
    EXPECT_TRUE(Shows("QuestUI/Obj_Btn_Complete"));
    EXPECT_TRUE(Shows("QuestUI/Obj_Btn_AllComplete"));
    // Clearing for a price is offered for unfinished missions, and the chosen one is finished.
    EXPECT_FALSE(Shows("QuestUI/Obj_Btn_Immediately_Clear"));
    EXPECT_EQ(ui.LayoutFaults("QuestUI"), "");
    SavePicture("quest-window-missions");

    ui.Tap("QuestUI/Obj_Btn_Complete");
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_Mission_GetReward)), std::tuple(kSlimeSweep));
    server.Reply(S2C_Mission_GetReward_Send, 0, kSlimeSweep);
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), "Reward received.");
    // The list is sorted again and its first row chosen.
    EXPECT_EQ(Ui::Text(Row(0)), "Hunter's Round\nComplete");
    // A mission whose reward was taken drops below the unfinished one and carries a mark instead
    // of a status.
    EXPECT_EQ(Ui::Text(Row(2)), "Slime Sweep");
    EXPECT_TRUE(Shows(Row(2) + "/Obj_Complete"));
    EXPECT_EQ(Detail("Label_Detail_02_Info"), "Defeat 20 monsters");

    // Hunter's Round is not in this report but keeps its waiting reward, as the two requests below
    // show. A report updates the missions it names and leaves the others alone.
    Report({{kFieldRations, 3, false}, {kSlimeSweep, 5, true}});
    // Switching to another period and back draws the list again with the new counts.
    ui.Tap(SideTab(1));
    Settle();
    ui.Tap(SideTab(0));
    Settle();
    ui.Tap("QuestUI/Obj_Btn_AllComplete");
    // Slime Sweep is skipped because its reward was taken. The other two are asked for one by one,
    // each answered before the next is expected.
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_Mission_GetReward)), std::tuple(kFieldRations));
    server.Reply(S2C_Mission_GetReward_Send, 0, kFieldRations);
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_Mission_GetReward)), std::tuple(kHuntersRound));
    server.Reply(S2C_Mission_GetReward_Send, 0, kHuntersRound);
    game.RunFrames(3);
    // A repeated toast keeps one line; each reply was answered above.
    EXPECT_EQ(TakeToasts(), "Reward received.");
    // With nothing left to take, both buttons and both dots have to go out together.
    EXPECT_FALSE(Shows("QuestUI/Obj_Btn_AllComplete"));
    EXPECT_FALSE(Shows("QuestUI/Obj_Btn_Complete"));
    EXPECT_FALSE(Shows(SideTab(0) + "/Obj_RedDot"));
    EXPECT_FALSE(MissionDot());
    // The three daily rows stay in the list, marked as done.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shows(Row(i) + "/Obj_Complete")) << i;
}

TEST_F(MissionsTab, AnUnfinishedMissionIsClearedForItsPriceAndFailuresSayWhy) {
    // Both missions are short of their goals, at 2 of 5 and 4 of 20, so there is no reward to take
    // yet.
    Report({{kSlimeSweep, 2, false}, {kHuntersRound, 4, false}});
    OpenMissions();
    EXPECT_EQ(Detail("Label_Detail_02_Progress"), "Progress 2/5");
    ASSERT_TRUE(Shows("QuestUI/Obj_Btn_Immediately_Clear"));
    EXPECT_EQ(Ui::Text("QuestUI/Obj_Btn_Immediately_Clear"), "Clear\n10");
    EXPECT_FALSE(Shows("QuestUI/Obj_Btn_AllComplete"));
    ui.Tap(Row(1));
    EXPECT_FALSE(Shows("QuestUI/Obj_Btn_Immediately_Clear")) << "its price names no item";
    ui.Tap(Row(0));

    // The tap only opens a question. The request goes out after the player confirms it.
    ui.Tap("QuestUI/Obj_Btn_Immediately_Clear");
    EXPECT_EQ(Ui::Text("PopupMessageNormal/Lab_Title"), "Clear at Once");
    ui.Tap("Btn_TypeC_Confirm");
    EXPECT_EQ(server.Expect(VOSK_MESSAGE(C2S_Mission_Immediately_Clear)), std::tuple(kSlimeSweep));
    // Result 1 is a refusal for lack of payment. The mission comes back with its old count, and
    // the details must stay at 2/5.
    server.Reply(S2C_Mission_Immediately_Clear_Send, 1, MissionInfo{kSlimeSweep, 2, false});
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), "You cannot pay the fee.");
    EXPECT_EQ(Detail("Label_Detail_02_Progress"), "Progress 2/5");

    ui.Tap("QuestUI/Obj_Btn_Immediately_Clear");
    ui.Tap("Btn_TypeC_Confirm");
    server.Expect(VOSK_MESSAGE(C2S_Mission_Immediately_Clear));
    // Success brings the count to 5 but leaves the reward untaken, so the row turns to Complete
    // and the button for taking it appears.
    server.Reply(S2C_Mission_Immediately_Clear_Send, 0, MissionInfo{kSlimeSweep, 5, false});
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), "Reward received.");
    EXPECT_EQ(Ui::Text(Row(0)), "Slime Sweep\nComplete");
    EXPECT_TRUE(Shows("QuestUI/Obj_Btn_Complete"));
    EXPECT_TRUE(Shows(SideTab(0) + "/Obj_RedDot"));

    // A reward of a mission that the list does not show still sorts it again; an unknown code does nothing.
    server.Push(S2C_Mission_GetReward_Send, 0, 9999);
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), "Reward received.");
    // A known failure code gives its message even though no request was sent.
    server.Push(S2C_Mission_GetReward_Send, 3, kSlimeSweep);
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), "This mission could not be found.");
    server.Push(S2C_Mission_GetReward_Send, 42, kSlimeSweep);
    // The mission in this reply is marked as taken. Applying it despite the unknown code would
    // remove the Complete button, which is checked below.
    server.Push(S2C_Mission_Immediately_Clear_Send, 42, MissionInfo{kSlimeSweep, 5, true});
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), "");
    EXPECT_TRUE(Shows("QuestUI/Obj_Btn_Complete"));

    // A period whose missions were not reported shows nothing to take; closing lets go of the reward replies.
    ui.Tap(SideTab(2));
    Settle();
    EXPECT_TRUE(Shows("QuestUI/_questSubUI/SL_QuestEmpty"));
    EXPECT_FALSE(Shows("QuestUI/Obj_Btn_Complete"));
    EXPECT_FALSE(Shows("QuestUI/Obj_Btn_Immediately_Clear"));
    // Once the window is closed, a reply that would otherwise show a toast must pass silently.
    ui.Tap("QuestUI/Btn_Close");
    server.Push(S2C_Mission_GetReward_Send, 0, kSlimeSweep);
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), "");
}

/// The missions against the sandbox, which counts them from what the player does.
class MissionsJourney : public SandboxGameTest {};

TEST_F(MissionsJourney, KillsAndUsesCountAndRewardsArriveAsItems) {
    EnterWorld();
    // The greeting covers the screen when it opens, so the test waits for it and hides it before
    // any tap.
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestProgressUI/Obj_Dialogue"); }, 20));
    QuestProgressUI::Instance->Hide();
    game.RunFrames(3);
    sandbox::Director director(game.GetSandbox());
    // Five slimes complete Slime Sweep and also count as 5 of 20 for Hunter's Round. One potion
    // leaves Field Rations unfinished.
    sandbox::CountMissions(director.world, director.player, kMissionClearType_MonsterKill, kDewSlime, 5);
    sandbox::CountMissions(director.world, director.player, kMissionClearType_ItemUse, kHealingPotion, 1);
    game.RunFrames(5);
    EXPECT_TRUE(MissionDot());

    ui.Tap("Btn_Quest");
    game.RunSeconds(0.5);
    ui.Tap("QuestUI/Toggles_MainTab[1]");
    game.RunSeconds(0.5);
    EXPECT_EQ(Ui::Text(Row(0)), "Slime Sweep\nComplete");
    EXPECT_EQ(Ui::Text(Row(1)), "Field Rations\nIn progress");
    EXPECT_EQ(Ui::Text(Row(2)), "Hunter's Round\nIn progress");
    const auto potions = [] {
        const ItemPtr stack = ItemInven::Instance->GetItemInfoFromTableID(kHealingPotion);
        return stack ? stack->Count() : 0;
    };
    // The count is taken before the tap, so the test does not depend on how many potions a new
    // character carries.
    const int64_t before = potions();
    ui.Tap("QuestUI/Obj_Btn_AllComplete");
    ASSERT_TRUE(game.RunUntil([&] { return potions() == before + 5; }));
    EXPECT_EQ(Ui::Text(Row(2)), "Slime Sweep");
    // The other two missions are still in progress, so no reward keeps the dot lit.
    EXPECT_FALSE(MissionDot());

    // Another is cleared for its rubies, and the third reaches its count while the tab is open.
    EXPECT_EQ(Ui::Text(Row(0)), "Field Rations\nIn progress");
    const int64_t rubies = MyCharacterInfo::Instance->_characterInfo._ruby;
    ui.Tap("QuestUI/Obj_Btn_Immediately_Clear");
    ui.Tap("Btn_TypeC_Confirm");
    ASSERT_TRUE(game.RunUntil([] { return Ui::Text(Row(0)) == "Field Rations\nComplete"; }));
    // The row and the balance may change in different frames, so the rubies get a wait of their
    // own. The sandbox's balance must show the same price of 5.
    EXPECT_TRUE(game.RunUntil([&] { return MyCharacterInfo::Instance->_characterInfo._ruby == rubies - 5; }));
    EXPECT_EQ(director.player.info._ruby, rubies - 5);
    ui.Tap("QuestUI/Obj_Btn_Complete");
    // Taking the reward moves the mission to the bottom, which is how the test knows that the
    // reply has arrived.
    ASSERT_TRUE(game.RunUntil([] { return Ui::Text(Row(2)) == "Field Rations"; }));
    EXPECT_FALSE(MissionDot());
    // These 15 kills are of another monster. With the 5 slimes from the start they make the 20
    // that Hunter's Round needs, and the tab has to light its dot without being opened again.
    sandbox::CountMissions(director.world, director.player, kMissionClearType_MonsterKill, 1004, 15);
    game.RunFrames(5);
    EXPECT_TRUE(MissionDot());
    EXPECT_TRUE(Ui::IsShown(SideTab(0) + "/Obj_RedDot")) << "any monster counts for the round";
}

}  // namespace
}  // namespace vosk::test
