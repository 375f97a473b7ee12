/*
 * Drives the scenario window by tapping its widgets and reading its labels, dots and buttons by
 * path. One fixture pushes a scenario record itself and checks what the window makes of it; the
 * other plays against the sandbox, where taps lead to real changes of quest, level and gold. In
 * both, the step player is hidden before the window is opened from the HUD. A chapter must then be
 * opened before its first quest can be chosen, and the detail buttons follow the chosen quest.
 */
#include "quests/quest/QuestEnums.h"
#include "quests/scenario/ScenarioUI.h"
#include "quests/steps/QuestProgressUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "ui/hud/MainUI.h"
#include "widgets/Button.h"
#include "wire/QuestInfo.h"
#include "wire/QuestMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// The index counts from zero while titles and quest ids count from one: Chapter(4) holds quest
// 5005, titled "5-1.".
std::string Chapter(int index) { return fmt::format("ScenarioUI/Res_ScenarioSlotUI#{}", index); }
/// The first quest of a chapter.
std::string QuestOf(int chapter) { return Chapter(chapter) + "/Res_ScenarioMiniSlotUI"; }
bool Shows(const std::string& path) { return Ui::IsShown(path); }
bool IsEnabled(const char* button) { return Ui::Find(std::string("ScenarioUI/") + button)->Get<Button>()->IsEnabled(); }
std::string Detail(const char* label) { return Ui::Text(std::string("ScenarioUI/") + label); }
bool HudDot() { return MainUI::Instance->IsRedDotShown(MenuRedDotType::kScenario); }

/// A knight of level 10, whose scenario record the test sends.
class ScenarioWindow : public ScriptedGameTest {
protected:
    void SetUp() override { EnterAsListed(); }

    // Pushes the record as the server would, gives the client three frames to take it in, then
    // goes through the HUD. The state decides what the window shows, so each test picks it here.
    void Open(int32_t questID, vosk::QuestState state, int32_t progress = 0) {
        server.Push(S2C_ScenarioQuestInfo_Send, QuestInfo{questID, static_cast<uint8_t>(state), progress});
        game.RunFrames(3);
        // A record can start the step player, as the end of the second test shows, so it is put
        // away before the HUD is tapped.
        QuestProgressUI::Instance->Hide();
        // The scenario button is in the extended menu; the menu is tapped only while that button
        // is not shown.
        if (!Shows("Btn_Scenario")) ui.Tap("MainUI/Btn_ExtendMenu");
        ui.Tap("Btn_Scenario");
        Settle();
    }

    /// Opens the chapter, unless it is open, and chooses its first quest.
    void Choose(int chapter) {
        // The toggle is tapped only if the quest is not shown yet, so choosing chapter 4 a second
        // time works whether or not it stayed open in between.
        if (!Shows(QuestOf(chapter))) ui.Tap(Chapter(chapter) + "/Toggle_Extention");
        ui.Tap(QuestOf(chapter));
    }
};

TEST_F(ScenarioWindow, ChaptersShowWhatIsDoneWhatWaitsAndWhatNeedsALevel) {
    // 5005 is the first quest of the chapter with index 4. Chapters before it therefore count as
    // complete, it waits itself, and the next one asks for level 12 from a knight of level 10,
    // hence its third line "Lv.12".
    Open(5005, kQuestState_AcceptWait);
    ASSERT_TRUE(Shows("ScenarioUI"));
    EXPECT_EQ(Ui::Text(Chapter(0)), "Chapter 1\nThe Stirring Marsh");
    EXPECT_TRUE(Shows(Chapter(0) + "/Sprite_Complete"));
    EXPECT_FALSE(Shows(Chapter(4) + "/Sprite_Complete"));
    EXPECT_TRUE(Shows(Chapter(4) + "/Sprite_RedDot"));
    EXPECT_EQ(Ui::Text(Chapter(5)), "Chapter 6\nThe Broken Seal\nLv.12");
    EXPECT_TRUE(HudDot());
    EXPECT_TRUE(Shows("ScenarioUI/SL_QuestEmpty"));
    EXPECT_FALSE(IsEnabled("Button_Accept"));
    EXPECT_FALSE(Shows(QuestOf(4))) << "a chapter opens into its quests when tapped";
    EXPECT_EQ(ui.LayoutFaults("ScenarioUI"), "");

    // The current quest waits to be accepted: no dialogue to replay yet.
    Choose(4);
    EXPECT_EQ(Ui::Text(QuestOf(4)), "5-1. Crossing at the Ford\nReady");
    EXPECT_TRUE(Shows(QuestOf(4) + "/Sprite_RedDot"));
    EXPECT_TRUE(Shows(QuestOf(4) + "/Obj_Select"));
    EXPECT_FALSE(Shows("ScenarioUI/SL_QuestEmpty"));
    EXPECT_EQ(Detail("Label_Purpose"), "Meet Scout Harl at the river (0/1)");
    EXPECT_EQ(Detail("Label_BtnAccept"), "Begin");
    EXPECT_TRUE(IsEnabled("Button_Accept"));
    // The story can be read before the quest begins, but the dialogue cannot be replayed until the
    // quest is under way or done.
    EXPECT_FALSE(IsEnabled("Button_Dialog"));
    EXPECT_TRUE(IsEnabled("Button_Story"));
    EXPECT_EQ(ui.LayoutFaults("ScenarioUI"), "");
    SavePicture("scenario-window");

    // A quest done: its dialogue again and its story, nothing to begin.
    Choose(0);
    EXPECT_FALSE(Shows(QuestOf(4) + "/Obj_Select"));
    EXPECT_TRUE(Shows(QuestOf(0) + "/Obj_Check"));
    EXPECT_EQ(Detail("Label_Purpose"), "Listen to Elder Rowan (1/1)");
    EXPECT_EQ(Detail("Label_BtnAccept"), "Complete");
    EXPECT_FALSE(IsEnabled("Button_Accept"));
    EXPECT_TRUE(IsEnabled("Button_Dialog"));
    ui.Tap("ScenarioUI/Button_Story");
    EXPECT_EQ(Ui::Text("ScenarioUI/Label_StoryTitle"), "Whispers in the Reeds");
    EXPECT_EQ(Ui::Text("ScenarioUI/Label_Story").substr(0, 30), "Long before Hearthvale had wal");
    SavePicture("scenario-story");
    ui.Tap("ScenarioUI/Obj_StoryPop/Btn_Close");
    EXPECT_FALSE(Shows("ScenarioUI/Obj_StoryPop"));
    // Emptied here so that the count below covers the replay alone. The count comes after the
    // player is hidden and settled, so a request sent on closing would be caught too.
    served.clear();
    ui.Tap("ScenarioUI/Button_Dialog");
    game.RunFrames(3);
    EXPECT_TRUE(Shows("QuestProgressUI/Obj_Dialogue"));
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_NpcName_Left"), "Elder Rowan");
    QuestProgressUI::Instance->Hide();
    Settle();
    EXPECT_EQ(std::ranges::count(served, "C2S_ScenarioQuestAction"), 0) << "a replay sends nothing";

    // A chapter above the character's level offers nothing.
    Choose(5);
    // No state line follows the title here, unlike "Ready" and "In progress" for the current
    // quest.
    EXPECT_EQ(Ui::Text(QuestOf(5)), "6-1. The Broken Seal");
    EXPECT_EQ(Detail("Label_Purpose"), "Return to Elder Rowan (0/1)");
    // Even the story stays shut, which a waiting quest of a reached chapter does offer.
    for (const char* button : {"Button_Accept", "Button_Dialog", "Button_Story"}) EXPECT_FALSE(IsEnabled(button));

    // Beginning plays the quest's present chain, in scenario mode.
    Choose(4);
    ui.Tap("ScenarioUI/Button_Accept");
    game.RunFrames(3);
    EXPECT_TRUE(QuestProgressUI::Instance->IsActive());
    EXPECT_TRUE(QuestProgressUI::Instance->IsScenario);
}

TEST_F(ScenarioWindow, AQuestAfootMovesAndTheDotsFeedTheHudDot) {
    // The same quest as in the first test, now accepted with nothing counted, so the button reads
    // "Move" instead of "Begin".
    Open(5005, kQuestState_Progress, 0);
    Choose(4);
    EXPECT_EQ(Ui::Text(QuestOf(4)), "5-1. Crossing at the Ford\nIn progress");
    EXPECT_EQ(Detail("Label_BtnAccept"), "Move");
    EXPECT_TRUE(IsEnabled("Button_Dialog"));
    // With the quest accepted its own dot is out, so the HUD dot below depends on the calls made
    // here.
    EXPECT_FALSE(Shows(Chapter(4) + "/Sprite_RedDot"));

    ScenarioUI& window = *ScenarioUI::Instance;
    window.ShowRedDot(ScenarioUI::Chapter_Two);
    window.ShowRedDot(ScenarioUI::Chapter_Five);
    // Two dots are lit and one is put out, so the HUD dot must stay; it goes out only when the
    // second follows.
    window.HideRedDot(ScenarioUI::Chapter_Five);
    EXPECT_TRUE(HudDot()) << "chapter two's dot is still lit";
    window.HideRedDot(ScenarioUI::Chapter_Two);
    EXPECT_FALSE(HudDot());
    window.ShowRedDot(120);
    EXPECT_FALSE(HudDot()) << "a chapter without a dot shows nothing";
    window.ShowRedDot(ScenarioUI::Chapter_Two);
    // Chapter two was lit just before, so the HUD dot going dark here comes from this call and not
    // from a lack of lit chapters.
    window.HideRedDot(100);
    EXPECT_FALSE(HudDot()) << "putting out a chapter without a dot puts out the HUD's";
    EXPECT_EQ(TakeErrors("The scenario has no chapter 120 to light"), 1);
    EXPECT_EQ(TakeErrors("The scenario has no chapter 100 to put out"), 1);

    // The reply of a state moves the window away for the step player.
    server.Push(S2C_ScenarioQuestInfo_Send, QuestInfo{5005, kQuestState_Complete, 1});
    game.RunFrames(3);
    EXPECT_FALSE(Shows("ScenarioUI"));
    EXPECT_TRUE(QuestProgressUI::Instance->IsActive());
}

TEST_F(ScenarioWindow, TheLastQuestRewardedCompletesItsChapterWithoutADot) {
    // 5008 is in the chapter with index 7. Nothing follows it, so completion has to come from the
    // rewarded state itself and not from a later current quest.
    Open(5008, kQuestState_GotReward, 1);
    EXPECT_TRUE(Shows(Chapter(7) + "/Sprite_Complete"));
    EXPECT_FALSE(Shows(Chapter(7) + "/Sprite_RedDot"));
}

/// The scenario against the sandbox, which plays it with real state.
class ScenarioJourney : public SandboxGameTest {
protected:
    void PlayDialogue() {
        // Taps through at most ten lines, half a second apart, and stops as soon as the dialogue
        // is gone. It reports nothing if the dialogue was not shown or outlasts the ten taps, so
        // callers assert what should come next.
        for (int lines = 0; lines < 10 && Ui::IsShown("QuestProgressUI/Obj_Dialogue"); ++lines) {
            game.RunSeconds(0.5);
            ui.Tap("QuestProgressUI/Btn_Dialogue");
        }
    }
    // Returns a reference to the client's own record, so the polling lambdas see each change as it
    // arrives.
    static const QuestInfo& Scenario() { return MyCharacterInfo::Instance->_scenarioQuestInfo; }
    void OpenWindow() {
        if (!Ui::IsShown("Btn_Scenario")) ui.Tap("MainUI/Btn_ExtendMenu");
        ui.Tap("Btn_Scenario");
        game.RunSeconds(0.5);
    }
    // Unlike Choose, this taps the toggle without looking, so it relies on the chapter being
    // closed when the window opens.
    void Begin(int chapter) {
        OpenWindow();
        ui.Tap(Chapter(chapter) + "/Toggle_Extention");
        ui.Tap(QuestOf(chapter));
        ui.Tap("ScenarioUI/Button_Accept");
        game.RunSeconds(0.5);
    }
};

TEST_F(ScenarioJourney, AChapterOpensAtItsLevelAndItsQuestsAreAcceptedMovedToAndRewarded) {
    EnterWorld();
    // A new character is met by a dialogue, which is awaited and hidden so that the quest can be
    // begun from the window.
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestProgressUI/Obj_Dialogue"); }, 20));
    QuestProgressUI::Instance->Hide();
    game.RunFrames(3);
    ASSERT_EQ(Scenario().questID, 5001);

    Begin(0);
    ASSERT_TRUE(Ui::IsShown("QuestProgressUI/Obj_Dialogue"));
    EXPECT_TRUE(Ui::IsShown("QuestProgressUI/Sprite_ScenarioBG")) << "the chapter's background";
    PlayDialogue();
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestAcceptUI/Btn_Accept"); }));
    ui.Tap("QuestAcceptUI/Btn_Accept");
    // A story quest is cleared as its chain ends, and its completion chain asks for the reward.
    ASSERT_TRUE(game.RunUntil([] { return Scenario().questState == kQuestState_Complete; }, 10));
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestProgressUI/Obj_Dialogue"); }, 10));
    PlayDialogue();
    // The record moving on from 5001 to 5002 is the sign that the reward was taken.
    ASSERT_TRUE(game.RunUntil([] { return Scenario().questID == 5002; }, 10));
    // The popup may or may not be up at this moment, so it is closed only if shown; left open it
    // could take the next taps.
    if (Ui::IsShown("PopupMission/Btn_Close")) ui.Tap("PopupMission/Btn_Close");
    game.RunSeconds(1);
    QuestProgressUI::Instance->Hide();
    game.RunFrames(3);

    // The next chapter waits for level 3.
    OpenWindow();
    EXPECT_TRUE(Ui::IsShown(Chapter(0) + "/Sprite_Complete"));
    EXPECT_EQ(Ui::Text(Chapter(1)), "Chapter 2\nSmoke on the Horizon\nLv.3");
    ui.Tap("ScenarioUI/Btn_Close");
    sandbox::Director director(game.GetSandbox());
    // Exactly the level that the chapter's label asks for, so this checks the boundary itself.
    director.SetLevel(3);
    game.RunSeconds(1);
    if (Ui::IsShown("QuestProgressUI")) QuestProgressUI::Instance->Hide();
    game.RunFrames(3);

    Begin(1);
    PlayDialogue();
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestAcceptUI/Btn_Accept"); }));
    ui.Tap("QuestAcceptUI/Btn_Accept");
    // This quest has a goal to travel to, so it stops at progress where the first one went on to
    // complete by itself.
    ASSERT_TRUE(game.RunUntil([] { return Scenario().questState == kQuestState_Progress; }, 10));
    // The way to the goal costs its fare.
    PlayDialogue();
    ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("Btn_TypeC_Confirm"); }, 10));
    // Read before confirming, because the fare of 10 is taken afterwards.
    const int64_t gold = MyCharacterInfo::Instance->_characterInfo._gold;
    ui.Tap("Btn_TypeC_Confirm");
    ASSERT_TRUE(game.RunUntil([] { return Scenario().questState == kQuestState_Complete; }, 30));
    // The client's gold is polled since it follows by a message, while the sandbox's own figure is
    // read directly once the client agrees.
    EXPECT_TRUE(game.RunUntil([&] { return MyCharacterInfo::Instance->_characterInfo._gold == gold - 10; }));
    EXPECT_EQ(director.player.info._gold, gold - 10);
}

}  // namespace
}  // namespace vosk::test
