/*
 * Checks the quest window: which group and rows it opens on, how its details follow the current
 * quest, and how its buttons hand over to the step player. The first fixture writes the quest
 * record straight into the client and opens the window against a scripted server, which suits
 * checks of what is shown. The second plays against the sandbox, where accepting a quest or taking
 * a reward changes the state on the server and comes back as a new record. In both, the step
 * player may cover the HUD after a new state, so tests hide it before they open the window.
 */
#include "quests/quest/QuestEnums.h"
#include "quests/steps/QuestProgressUI.h"
#include "quests/window/QuestUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "ui/hud/MainUI.h"
#include "widgets/Toggle.h"
#include "wire/QuestInfo.h"
#include "wire/QuestMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// The index is padded to three digits, so Row(1) is "QuestUI/QuestSlotUI_001". Row 0 is the
// topmost quest of the chosen group.
std::string Row(int index) { return fmt::format("QuestUI/QuestSlotUI_{:03}", index); }
std::string SideTab(int index) { return fmt::format("QuestUI/Res_QuestLevelSideTabSlotUI#{}", index); }

/// A knight of level 10 in the town, whose main quest record the test sets before opening the window.
class QuestWindow : public ScriptedGameTest {
protected:
    void SetUp() override { EnterAsListed(); }

    // The record is set in place and no message is pushed. The served list is cleared before the
    // tap, so later counts hold what opening the window itself asks for.
    void Open(int32_t questID, vosk::QuestState state, int32_t progress = 0) {
        MyCharacterInfo::Instance->_questInfo = {questID, static_cast<uint8_t>(state), progress};
        served.clear();
        ui.Tap("Btn_Quest");
        Settle();
    }

    // Clears the served list first, so that a count afterwards belongs to this tab alone and not
    // to the opening.
    void ChooseSideTab(int index) {
        served.clear();
        ui.Tap(SideTab(index));
        Settle();
    }

    // The toggle has to exist, since the result of the search is used directly; Shows is the one
    // to ask whether something is on screen.
    static bool IsOn(const std::string& path) { return Ui::Find(path)->Get<Toggle>()->Value(); }
    static bool Shows(const std::string& path) { return Ui::IsShown(path); }
    static std::string Detail(const char* label) { return Ui::Text(std::string("QuestUI/") + label); }
};

TEST_F(QuestWindow, OpensOnTheGroupOfTheCurrentQuestAndListsItFirstMarkedByItsState) {
    Open(110, kQuestState_Complete);
    EXPECT_EQ(std::ranges::count(served, "C2S_Mission_List"), 1) << "the chosen side tab asks for the missions";
    EXPECT_TRUE(IsOn("QuestUI/Toggles_MainTab[0]"));
    ASSERT_TRUE(IsOn(SideTab(2)));
    EXPECT_EQ(Ui::Text(SideTab(2)), "Lv. 14–18 Quests");
    // The dot marks the tab that holds a quest ready for its reward. Tab 0 has earlier quests
    // alone and stays dark.
    EXPECT_TRUE(Shows(SideTab(2) + "/Obj_RedDot"));
    EXPECT_FALSE(Shows(SideTab(0) + "/Obj_RedDot"));

    // The current quest first, then the earlier ones of the group from the most recent down; 111 is not reached.
    EXPECT_EQ(Ui::Text(Row(0)), "The Hollow King\nComplete");
    // Quest 110 is current, so the group lists 110 and then 109, and the third row stays hidden.
    EXPECT_EQ(Ui::Text(Row(1)), "Into the Hollow Crypt");
    EXPECT_FALSE(Shows(Row(2)));
    // The dot and the completion mark exclude each other: the current quest still has a reward to
    // take, the earlier one is done.
    EXPECT_TRUE(Shows(Row(0) + "/Obj_RedDot"));
    EXPECT_FALSE(Shows(Row(0) + "/Obj_Complete"));
    EXPECT_TRUE(Shows(Row(1) + "/Obj_Complete"));
    EXPECT_FALSE(Shows(Row(1) + "/Obj_RedDot"));
    EXPECT_EQ(Detail("Label_Detail_02_Info"), "Defeat the Hollow King");
    // The count comes from the record, which Open left at progress 0, even though the state is
    // already complete.
    EXPECT_EQ(Detail("Label_Detail_02_Progress"), "Progress 0/1");
    EXPECT_EQ(Detail("Label_PossibleLevel"), "Recommended level 18");
    EXPECT_EQ(Detail("Label_RewardExp"), "5,000");
    // A complete quest offers the completion button in place of the one that enters it.
    EXPECT_TRUE(Shows("QuestUI/Obj_Btn_Complete"));
    EXPECT_FALSE(Shows("QuestUI/Obj_Btn_Enter"));
    EXPECT_TRUE(Shows("QuestUI/Slot_Reward[1]"));
    EXPECT_FALSE(Shows("QuestUI/Slot_Reward[2]"));
    EXPECT_EQ(ui.LayoutFaults("QuestUI"), "");
    SavePicture("quest-window-main");

    // An earlier quest shows its full count and no button, and lets go of the refresh.
    ui.Tap(Row(1));
    // The record holds no count for an earlier quest, so the full 12 of 12 stands for it.
    EXPECT_EQ(Detail("Label_Detail_02_Progress"), "Progress 12/12");
    EXPECT_FALSE(Shows("QuestUI/Obj_Btn_Complete"));
    EXPECT_TRUE(MyCharacterInfo::Instance->_actionUpdateQuestInfo.IsEmpty());

    // A group whose quests all lie ahead shows nothing to act on.
    MyCharacterInfo::Instance->_questInfo = {104, kQuestState_Progress, 2};
    // The record was moved back from 110 to 104 in place, so every quest of tab 1 now lies ahead.
    // Choosing the tab makes the window build its list from the new record.
    ChooseSideTab(1);
    EXPECT_EQ(std::ranges::count(served, "C2S_Mission_List"), 1);
    EXPECT_TRUE(Shows("QuestUI/SL_QuestEmpty"));
    EXPECT_FALSE(Shows(Row(0)));
    EXPECT_EQ(Detail("Label_Detail01_Info"), "No quests here yet.");
    EXPECT_EQ(Detail("Label_Detail_02_Info"), "No quests here yet.");
    EXPECT_EQ(Detail("Label_Detail_02_Progress"), "");
    EXPECT_FALSE(Shows("QuestUI/Obj_Btn_Complete"));
    EXPECT_FALSE(Shows("QuestUI/Obj_Btn_Enter"));
    EXPECT_FALSE(Shows("QuestUI/Slot_Reward[0]"));
    EXPECT_FALSE(Shows("QuestUI/Obj_RewardExp"));
}

TEST_F(QuestWindow, TheCurrentQuestsDetailsFollowItsRecordsAndTheButtonHandsOverToTheStepPlayer) {
    // While a quest is in progress the window shows neither button: there is nothing to accept and
    // nothing to take yet.
    Open(103, kQuestState_Progress, 1);
    EXPECT_TRUE(IsOn(SideTab(0)));
    EXPECT_EQ(Ui::Text(Row(0)), "A Bitter Remedy\nIn progress");
    // The rows run downwards from quest 103, so the third one is 101.
    EXPECT_EQ(Ui::Text(Row(2)), "Trouble in the Meadows");
    EXPECT_FALSE(Shows(Row(0) + "/Obj_RedDot"));
    EXPECT_FALSE(Shows("QuestUI/Obj_Btn_Enter"));
    EXPECT_FALSE(Shows("QuestUI/Obj_Btn_Complete"));

    // The state stays the same and just the count changes, so the open window updates its text
    // from 1 to 4 of 5 without being closed.
    server.Push(S2C_QuestInfo_Send, QuestInfo{103, kQuestState_Progress, 4});
    game.RunFrames(3);
    EXPECT_EQ(Detail("Label_Detail_02_Progress"), "Progress 4/5");
    // A new state closes the window, which lets go of the refresh.
    server.Push(S2C_QuestInfo_Send, QuestInfo{103, kQuestState_Complete, 5});
    game.RunFrames(3);
    EXPECT_FALSE(Shows("QuestUI"));
    EXPECT_TRUE(MyCharacterInfo::Instance->_actionUpdateQuestInfo.IsEmpty());
    // The new state also calls for the step player, which would lie over the HUD when the window
    // is opened again.
    QuestProgressUI::Instance->Hide();
    game.RunFrames(3);

    Open(103, kQuestState_Complete, 5);
    EXPECT_EQ(Ui::Text(Row(0)), "A Bitter Remedy\nComplete");
    ui.Tap("QuestUI/Obj_Btn_Complete");
    game.RunFrames(3);
    EXPECT_FALSE(Shows("QuestUI"));
    EXPECT_TRUE(QuestProgressUI::Instance->IsActive()) << "the completion chain plays and then asks for the reward";
    // The player serves main and scenario quests; this shows that the button asked for the main
    // quest's chain.
    EXPECT_FALSE(QuestProgressUI::Instance->IsScenario);
}

TEST_F(QuestWindow, TabsShowTheirPanelsAndTheHudDotGoesOutWithTheLastTabDot) {
    Open(101, kQuestState_Progress);
    EXPECT_FALSE(Shows("QuestUI/Toggles_MainTab[2]")) << "the event tab has nothing to show";
    ui.Tap("QuestUI/Toggles_MainTab[3]");
    Settle();
    // The side tabs and the main panel belong to the main quest tab, so they go and come back
    // together.
    EXPECT_FALSE(Shows("QuestUI/Obj_SideTab"));
    EXPECT_FALSE(Shows("QuestUI/_questMainUI"));
    ui.Tap("QuestUI/Toggles_MainTab[0]");
    Settle();
    EXPECT_TRUE(Shows("QuestUI/Obj_SideTab"));
    EXPECT_TRUE(Shows("QuestUI/_questMainUI"));

    QuestUI& window = *QuestUI::Instance;
    MainUI& hud = *MainUI::Instance;
    // Puts out the main tab's dot first, so that the HUD's dot depends on the two lit below.
    window.HideRedDot(QuestUI::kMainQuest_RedDot);
    window.ShowRedDot(QuestUI::kSubQuest_RedDot);
    window.ShowRedDot(QuestUI::kAchievement_RedDot);
    EXPECT_TRUE(Shows("QuestUI/Sprite_RedDots[1]"));
    EXPECT_TRUE(hud.IsRedDotShown(MenuRedDotType::kQuest));
    // The HUD's dot stands for all the tabs together. Sub quests go dark here while achievements
    // keep it lit, and it goes out when that last dot does.
    window.HideRedDot(QuestUI::kSubQuest_RedDot);
    EXPECT_FALSE(Shows("QuestUI/Sprite_RedDots[1]"));
    EXPECT_TRUE(hud.IsRedDotShown(MenuRedDotType::kQuest)) << "the achievements' dot is still lit";
    window.HideRedDot(QuestUI::kAchievement_RedDot);
    EXPECT_FALSE(hud.IsRedDotShown(MenuRedDotType::kQuest));

    // Closing and opening again starts on the main tab, at the current quest's group.
    ui.Tap("QuestUI/Toggles_MainTab[3]");
    ui.Tap("QuestUI/Btn_Close");
    Settle();
    EXPECT_FALSE(Shows("QuestUI"));
    Open(107, kQuestState_AcceptWait);
    EXPECT_TRUE(IsOn("QuestUI/Toggles_MainTab[0]"));
    EXPECT_TRUE(IsOn(SideTab(1)));
    // A quest that waits to be accepted shows its bare name, without the second line that the
    // other two states add.
    EXPECT_EQ(Ui::Text(Row(0)), "The Goblin Camp");
    EXPECT_TRUE(Shows("QuestUI/Obj_Btn_Enter"));
}

/// The window against the sandbox, which keeps the quest line's real state.
class QuestWindowJourney : public SandboxGameTest {
protected:
    // Gives each line half a second for its timer before the tap, and stops after ten lines so
    // that a stuck dialogue cannot hold the test.
    void PlayDialogue() {
        for (int lines = 0; lines < 10 && Ui::IsShown("QuestProgressUI/Obj_Dialogue"); ++lines) {
            game.RunSeconds(0.5);
            ui.Tap("QuestProgressUI/Btn_Dialogue");
        }
    }
};

TEST_F(QuestWindowJourney, TheAcceptButtonPlaysTheOfferAndTheQuestGoesAfoot) {
    EnterWorld();
    // The first quest's offer comes up by itself after entering. It is hidden unaccepted, so that
    // the window's button can play it again.
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestProgressUI/Obj_Dialogue"); }, 20));
    QuestProgressUI::Instance->Hide();
    game.RunFrames(3);
    ui.Tap("Btn_Quest");
    game.RunSeconds(0.5);
    ASSERT_EQ(Ui::Text(Row(0)), "Trouble in the Meadows");
    ui.Tap("QuestUI/Obj_Btn_Enter");
    game.RunFrames(3);
    EXPECT_FALSE(Ui::IsShown("QuestUI"));
    PlayDialogue();
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestAcceptUI/Btn_Accept"); }));
    ui.Tap("QuestAcceptUI/Btn_Accept");
    // The state changes when the sandbox has answered, so it is polled instead of checked right
    // after the tap.
    ASSERT_TRUE(game.RunUntil([] { return MyCharacterInfo::Instance->_questInfo.questState == kQuestState_Progress; }));
    // The new state may bring up the step player, which would be in the way of the quest button.
    QuestProgressUI::Instance->Hide();
    game.RunFrames(3);

    ui.Tap("Btn_Quest");
    game.RunSeconds(0.5);
    EXPECT_EQ(Ui::Text(Row(0)), "Trouble in the Meadows\nIn progress");
    EXPECT_FALSE(Ui::IsShown("QuestUI/Obj_Btn_Enter"));
    // The window now shows the current quest, so it is registered for updates of the record,
    // unlike after an earlier quest is chosen.
    EXPECT_FALSE(MyCharacterInfo::Instance->_actionUpdateQuestInfo.IsEmpty());
}

TEST_F(QuestWindowJourney, TheCompleteButtonPlaysTheClosingWordsAndTakesTheReward) {
    EnterWorld();
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestProgressUI/Obj_Dialogue"); }, 20));
    QuestProgressUI::Instance->Hide();
    sandbox::Director director(game.GetSandbox());
    // Completes the quest on the sandbox's side, so that the sandbox accepts the later request for
    // the reward. A record changed in the client alone would not reach it.
    director.SetQuest({101, kQuestState_Complete, 3});
    ASSERT_TRUE(game.RunUntil([] { return MyCharacterInfo::Instance->_questInfo.questState == kQuestState_Complete; }));
    // The new state plays its chain by itself; the window's button plays it again.
    game.RunFrames(3);
    QuestProgressUI::Instance->Hide();
    game.RunFrames(3);
    std::vector<PacketType> requests;
    // Installed after the setup, so the list starts with what the window and the closing dialogue
    // send.
    game.GetSandbox().onRequest = [&](const sandbox::Session&, const CPacket& request) {
        requests.push_back(request.getType());
    };

    ui.Tap("Btn_Quest");
    game.RunSeconds(0.5);
    ASSERT_EQ(Ui::Text(Row(0)), "Trouble in the Meadows\nComplete");
    ui.Tap("QuestUI/Obj_Btn_Complete");
    game.RunFrames(3);
    EXPECT_FALSE(Ui::IsShown("QuestUI"));
    EXPECT_EQ(std::ranges::count(requests, PacketType::protocol_C2S_QuestAction_Recv), 0)
        << "the reward waits for the closing words";
    PlayDialogue();
    // The next quest's record is the proof that the sandbox gave the reward: the line moves from
    // 101 to 102.
    ASSERT_TRUE(game.RunUntil([] { return MyCharacterInfo::Instance->_questInfo.questID == 102; }, 5));
    // Together with the count of 0 above, this shows that the single request was sent during or
    // after the closing words, not by the button.
    EXPECT_EQ(std::ranges::count(requests, PacketType::protocol_C2S_QuestAction_Recv), 1);
}

}  // namespace
}  // namespace vosk::test
