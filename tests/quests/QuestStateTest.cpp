/*
 * Checks how the quest windows answer to quest records and table rows that each test writes for
 * itself. A test loads rows, sends a record with Tell or Play, and then taps through the step
 * player while it looks at the windows and at the list of requests the scripted server has served.
 * The rows form chains: a quest names its first step, and each step names the next until -1 ends
 * the chain. Most checks concern what comes after a chain, such as an offer, a clear request, a
 * teleport question or nothing, and what holds the player back.
 */
#include "companions/window/TransformGetUI.h"
#include "foundation/tables/GlobalTable.h"
#include "quests/quest/QuestAcceptUI.h"
#include "quests/quest/QuestEnums.h"
#include "quests/quest/QuestLogUI.h"
#include "quests/quest/QuestRewardUI.h"
#include "quests/quest/QuestTable.h"
#include "quests/scenario/ScenarioTables.h"
#include "quests/steps/QuestProgressTable.h"
#include "quests/steps/QuestProgressUI.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TableText.h"
#include "trade/npcshop/NPCShopUI.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "wire/QuestMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// A knight of level 10 in the town, whose quest records the test sends.
class QuestStates : public ScriptedGameTest {
protected:
    // The order matters: the login needs the title screen, and the world needs the one listed
    // character.
    void SetUp() override {
        ReachTitle();
        LogIn({ListEntry()});
        EnterWorld();
    }

    // The same record goes out as a scenario or a main quest message, with its progress at 0. The
    // five frames let the client take it in before the caller looks at the screen.
    void Tell(int32_t questID, vosk::QuestState state, bool isScenario = false) {
        const QuestInfo info{questID, static_cast<uint8_t>(state), 0};
        if (isScenario) {
            server.Push(S2C_ScenarioQuestInfo_Send, info);
        } else {
            server.Push(S2C_QuestInfo_Send, info);
        }
        game.RunFrames(5);
    }

    /// Asks for the player once, as a new state or the HUD's quest slot does.
    void Play(int32_t questID, vosk::QuestState state) {
        // Read before Tell, which overwrites the record. Just the state is compared, not the
        // quest: when quest 511 follows quest 510 and both are in progress, the state is not new,
        // so the player has to be asked for by hand. Asking in both cases would request it twice.
        const bool isNewState = MyCharacterInfo::Instance->_questInfo.questState != state;
        Tell(questID, state);
        if (isNewState) return;
        QuestProgressUI::Instance->Show(false);
        game.RunFrames(3);
    }

    /// Whether the step player shows anything at all.
    static bool IsPlaying() { return QuestProgressUI::Instance->IsActive(); }
};

TEST_F(QuestStates, TheScenarioSlotShowsOnlyForAQuestWithARowAndAReachedChapter) {
    // The knight is level 10, so chapter group 101 (level 1) is reached and 102 (level 50) is not.
    // Quest 7003 names group 109, which has no chapter row among these.
    ASSERT_TRUE(LoadRows("ScenarioChapterTable", {"ID='1' GroupID='101' Lv='1'", "ID='2' GroupID='102' Lv='50'"}));
    ASSERT_TRUE(LoadRows("ScenarioQuestTable", {"ID='7001' GroupID='101' NextID='-1' AcceptProgressTID='-1'",
                                                "ID='7002' GroupID='102' NextID='-1' AcceptProgressTID='-1'",
                                                "ID='7003' GroupID='109' NextID='-1' AcceptProgressTID='-1'"}));
    // Quest 7001 comes before every hidden case, so the slot has to go out each time instead of
    // merely staying dark. The hidden ones are no quest (-1), a quest without a row (4242), one
    // without a chapter (7003) and one whose chapter is too high (7002).
    const struct {
        int32_t questID;
        bool isShown;
    } cases[] = {{7001, true}, {-1, false},   {7001, true}, {4242, false},
                 {7001, true}, {7003, false}, {7001, true}, {7002, false}};
    for (const auto& [questID, isShown] : cases) {
        Tell(questID, kQuestState_AcceptWait, true);
        EXPECT_EQ(MainUI::Instance->Obj_ScenarioSlot->IsActive(), isShown) << questID;
    }
    // Below its chapter's level nothing plays either.
    EXPECT_FALSE(IsPlaying());
}

TEST_F(QuestStates, AStepOfAnUnknownKindEndsTheChainAndAQuestWithoutARowOpensNothing) {
    // This clear type means that the quest is cleared by playing its steps to the end, which is
    // why the end of the chain has to send C2S_QuestClear.
    ASSERT_TRUE(LoadRows("QuestTable", {"ID='501' NextID='-1' ClearType='kMissionClearType_Progress' "
                                        "AcceptProgressTID='-1' ProgressTID='602' CompleteProgressTID='-1'"}));
    ASSERT_TRUE(LoadRows("QuestProgressTable", {"ID='602' NextID='-1' ShapeType='kGuideImage'"}));
    // The reader refuses a kind that it does not know, so only a newer client's table could bring one.
    const_cast<QuestProgressTableData*>(QuestProgressTable::GetProperty(602))->ShapeType =
        static_cast<QuestProgressShapeType>(12);
    // The step player waits for the shop to close.
    NPCShopUI::Instance->Show();
    Tell(501, kQuestState_Progress);
    Settle();
    // The player counts as active while it waits behind the shop, yet the step has not run and
    // nothing has been sent.
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(std::ranges::count(served, "C2S_QuestClear"), 0);
    // Closing the shop lets the step run. Its kind is unknown, so the chain ends there, the player
    // hides and the quest is cleared once.
    NPCShopUI::Instance->Hide();
    Settle();
    EXPECT_FALSE(IsPlaying()) << "the screen would stay covered for good";
    EXPECT_EQ(std::ranges::count(served, "C2S_QuestClear"), 1);

    // Drops the clear request from above. Both states are tried, since one would lead to an offer
    // and the other to a reward if the quest had a row.
    served.clear();
    Tell(4242, kQuestState_AcceptWait);
    Tell(4242, kQuestState_Complete);
    Settle();
    EXPECT_FALSE(IsPlaying());
    EXPECT_FALSE(Ui::IsShown("QuestAcceptUI"));
    EXPECT_FALSE(MainUI::Instance->Obj_MainQuestSlot->IsActive());
    EXPECT_EQ(std::ranges::count(served, "C2S_QuestAction"), 0);
}

TEST_F(QuestStates, APointerStepThatCannotBeShownHidesThePlayerAndSendsNothing) {
    const char* kinds[] = {
        "kClickUI",         "kSlideUI", "kClickItemSlotUI", "kClickEnchantItemSlotUI", "kClickShopItemSlotUI",
        "kClickSkillSlotUI"};
    int32_t questID = 510;
    for (const char* kind : kinds) {
        // Each kind gets a quest ID of its own, from 510 to 515, while step 603 is written anew
        // with the kind under test.
        ASSERT_TRUE(LoadRows("QuestTable", {fmt::format("ID='{}' NextID='-1' ClearType='kMissionClearType_Progress' "
                                                        "AcceptProgressTID='-1' ProgressTID='603' "
                                                        "CompleteProgressTID='-1'",
                                                        questID)}));
        ASSERT_TRUE(LoadRows("QuestProgressTable",
                             {fmt::format("ID='603' NextID='-1' ShapeType='{}' TargetUI='Btn_Inventory'", kind)}));
        served.clear();
        Play(questID++, kQuestState_Progress);
        Settle();
        EXPECT_FALSE(IsPlaying()) << kind << ": the screen would stay covered";
        // These quests are cleared by their steps, so a request here would mean that the step had
        // passed as done. Unlike a step of an unknown kind, a pointer that cannot be shown leaves
        // the quest in progress.
        EXPECT_EQ(std::ranges::count(served, "C2S_QuestClear"), 0) << kind;
    }
}

TEST_F(QuestStates, EachLineWaitsForItsTimerAnEmptyRowIsPassedOverAndTheLastOneOpensTheOffer) {
    ASSERT_TRUE(LoadRows("QuestTable", {"ID='520' NextID='-1' AcceptProgressTID='701' ProgressTID='-1' "
                                        "CompleteProgressTID='-1'"}));
    // Row 701 has two lines of 1.5 seconds each, 702 has no lines at all, and 703 fills just its
    // third message. The texts therefore appear in the order One, Two, Three.
    ASSERT_TRUE(
        LoadRows("QuestProgressTable",
                 {"ID='701' NextID='702' ShapeType='kOpenMessageDialogue' NPCName='Rowan' Msg_1='One.' Msg_2='Two.' "
                  "SkipTime='1.5' IsSkip='false'",
                  "ID='702' NextID='703' ShapeType='kOpenMessageDialogue' NPCName='Nobody'",
                  "ID='703' NextID='-1' ShapeType='kOpenMessageDialogue' NPCName='Harl' Msg_3='Three.' SkipTime='0' "
                  "IsSkip='true'"}));
    Play(520, kQuestState_AcceptWait);
    ASSERT_TRUE(Ui::IsShown("QuestProgressUI/Obj_Dialogue"));
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "One.");
    EXPECT_TRUE(Ui::IsShown("QuestProgressUI/Label_DlgClickWaitTime"));
    ui.Tap("QuestProgressUI/Btn_Dialogue");
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "One.") << "the timer still runs";

    // A little more than the 1.5 seconds of the row, so the timer has surely run out.
    game.RunSeconds(1.6);
    EXPECT_FALSE(Ui::IsShown("QuestProgressUI/Label_DlgClickWaitTime"));
    EXPECT_FALSE(Ui::IsShown("QuestProgressUI/Obj_Dlg_NextArrow")) << "a row that is not to be skipped has no arrow";
    ui.Tap("QuestProgressUI/Btn_Dialogue");
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "Two.");
    // This tap comes right after the second line appeared. It would skip that line if the timer of
    // the first still counted for both.
    ui.Tap("QuestProgressUI/Btn_Dialogue");
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "Two.") << "each line has its own timer";
    game.RunSeconds(1.6);
    // This one tap leaves row 701, passes row 702 and lands on row 703, so both the name and the
    // text below have to be new.
    ui.Tap("QuestProgressUI/Btn_Dialogue");
    game.RunFrames(3);

    // The row without lines goes straight on; a timer of 0 lets the line go at once.
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_NpcName_Left"), "Harl");
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "Three.");
    // Even a timer of 0 needs a frame to run out before the arrow appears.
    game.RunFrames(1);
    EXPECT_TRUE(Ui::IsShown("QuestProgressUI/Obj_Dlg_NextArrow"));
    // The last line is still on screen, so the offer must not be open yet; the next tap brings it.
    EXPECT_FALSE(Ui::IsShown("QuestAcceptUI"));
    ui.Tap("QuestProgressUI/Btn_Dialogue");
    game.RunFrames(3);
    EXPECT_FALSE(IsPlaying());
    EXPECT_TRUE(Ui::IsShown("QuestAcceptUI"));
    EXPECT_EQ(std::ranges::count(served, "C2S_QuestAction"), 0) << "the offer itself accepts";
}

TEST_F(QuestStates, TheSkipButtonOpensTheOfferAndAnotherChainWaitsUntilItIsClosed) {
    ASSERT_TRUE(LoadRows("QuestTable", {"ID='521' NextID='-1' AcceptProgressTID='711' ProgressTID='-1' "
                                        "CompleteProgressTID='-1'"}));
    // The line's timer of 5 seconds is far longer than the test waits, so the skip button is seen
    // to work while the timer runs.
    ASSERT_TRUE(LoadRows("QuestProgressTable", {"ID='711' NextID='-1' ShapeType='kOpenMessageDialogue' "
                                                "NPCName='Rowan' Msg_1='One.' Msg_2='Two.' SkipTime='5'"}));
    Play(521, kQuestState_AcceptWait);
    ASSERT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "One.");
    ui.Tap("QuestProgressUI/Btn_Skip");
    game.RunFrames(3);
    EXPECT_FALSE(IsPlaying());
    ASSERT_TRUE(Ui::IsShown("QuestAcceptUI"));

    // Whatever asks for the player now, it waits behind the offer.
    QuestProgressUI::Instance->Show(false);
    game.RunFrames(10);
    EXPECT_FALSE(IsPlaying());
    EXPECT_TRUE(Ui::IsShown("QuestAcceptUI"));
    // Closing the offer lets the waiting request through without another call. The quest is still
    // to be accepted, so its chain starts again at the first line.
    QuestAcceptUI::Instance->Hide();
    game.RunFrames(3);
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "One.");
}

TEST_F(QuestStates, AGetWindowHoldsThePlayerBackUnlessTheQuestIsTheOneThatTeachesThatDraw) {
    // Makes quest 531 the one that teaches the transform draw. The value is written straight into
    // the loaded row. Quest 530 plays the same chain and differs just in not being named there.
    const_cast<GlobalTableData*>(GlobalTable::GetProperty("QuestTID_TransformBuy"))->Note = 531;
    ASSERT_TRUE(LoadRows("QuestTable", {"ID='530' NextID='-1' AcceptProgressTID='721' ProgressTID='-1' "
                                        "CompleteProgressTID='-1'",
                                        "ID='531' NextID='-1' AcceptProgressTID='721' ProgressTID='-1' "
                                        "CompleteProgressTID='-1'"}));
    ASSERT_TRUE(LoadRows("QuestProgressTable",
                         {"ID='721' NextID='-1' ShapeType='kOpenMessageDialogue' NPCName='Rowan' Msg_1='One.'"}));
    TransformGetUI::Instance->SetActive(true);
    Play(530, kQuestState_AcceptWait);
    EXPECT_FALSE(IsPlaying());
    // The request made while the window was open is kept, so the player appears a few frames after
    // it closes.
    TransformGetUI::Instance->SetActive(false);
    game.RunFrames(3);
    EXPECT_TRUE(IsPlaying());

    // Hides the player again, so that it has to start anew for quest 531. The state stays the
    // same, so Play asks for it directly.
    QuestProgressUI::Instance->Hide();
    TransformGetUI::Instance->SetActive(true);
    Play(531, kQuestState_AcceptWait);
    EXPECT_TRUE(IsPlaying()) << "the card quest goes on over the cards it gave";
    TransformGetUI::Instance->SetActive(false);
}

TEST_F(QuestStates, AProgressChainEndsWithTheTeleportOfferThatNamesTheLevelBounds) {
    // The offer names a lower bound of 20 but not 0 or 1, and an upper bound of 50 but not 0 or 1.
    // Row 1 thus names its upper bound alone, row 3 its lower, row 4 both and row 2 neither.
    ASSERT_TRUE(
        LoadRows("TeleportInfoTable",
                 {"ID='1' Price='250' LevelMin='1' LevelMax='50'", "ID='2' Price='10' LevelMin='0' LevelMax='1'",
                  "ID='3' Price='10' LevelMin='20' LevelMax='0'", "ID='4' Price='10' LevelMin='20' LevelMax='50'"}));
    // Teleport 99 has no row above; its null question stands for no offer at all.
    const struct {
        int32_t teleport;
        const char* question;
    } cases[] = {{1, "Travel there now? It is open up to level 50."},
                 {2, "Travel there now?"},
                 {3, "Travel there now? It is open from level 20."},
                 {4, "Travel there now? It is open from level 20 to 50."},
                 {99, nullptr}};
    int32_t questID = 540;
    for (const auto& [teleport, question] : cases) {
        // This clear type counts kills, so the end of the steps must not clear the quest as it
        // does for kMissionClearType_Progress.
        ASSERT_TRUE(LoadRows("QuestTable", {fmt::format("ID='{}' NextID='-1' ClearType='kMissionClearType_MonsterKill' "
                                                        "TeleportInfoTID='{}' AcceptProgressTID='-1' "
                                                        "ProgressTID='731' CompleteProgressTID='-1'",
                                                        questID, teleport)}));
        ASSERT_TRUE(LoadRows("QuestProgressTable", {"ID='731' NextID='-1' ShapeType='kGuideImage' NPCRes='Hunt' "
                                                    "Msg_1='Hunting' Msg_2='Go and hunt.'"}));
        served.clear();
        Play(questID++, kQuestState_Progress);
        ASSERT_TRUE(Ui::IsShown("QuestProgressUI/Obj_GuideImage")) << teleport;
        EXPECT_EQ(Ui::Text("QuestProgressUI/Label_GuideTitle"), "Hunting");
        // The picture is the chain's single step, so this tap ends the chain and brings up the
        // question.
        ui.Tap("QuestProgressUI/Btn_GuideImage");
        game.RunFrames(3);
        EXPECT_FALSE(IsPlaying());
        EXPECT_EQ(std::ranges::count(served, "C2S_QuestClear"), 0) << "only a quest that is cleared by its steps";
        if (!question) {
            EXPECT_FALSE(Ui::IsShown("PopupMessageNormal")) << "no teleport for the quest";
            continue;
        }
        ASSERT_TRUE(Ui::IsShown("PopupMessageNormal/Lab_TypeC_Contents")) << teleport;
        EXPECT_EQ(Ui::Text("PopupMessageNormal/Lab_TypeC_Contents"), question);
        // One case is enough to check the price and to follow the confirmation to the server; the
        // others check the wording alone.
        if (teleport == 1) {
            EXPECT_NE(Ui::Text("PopupMessageNormal/Cost_TypeC_Price").find("250"), std::string::npos);
            ui.Tap("Btn_TypeC_Confirm");
            Settle();
            EXPECT_EQ(std::ranges::count(served, "C2S_Quest_Teleport"), 1);
        }
        // Closes the question before the next case, which would otherwise find the old one still
        // on screen. The last case, which expects none, relies on this too.
        PopupMessageNormal::Instance->Hide();
    }
}

TEST_F(QuestStates, TheDialogueReplayShowsOnlyTheDialogueOfTheOfferAndSendsNothing) {
    ASSERT_TRUE(
        LoadRows("ScenarioProgressTable",
                 {"ID='801' NextID='802' ShapeType='kOpenMessageDialogue' NPCName='Ilse' Msg_1='One.' SkipTime='0'",
                  "ID='802' NextID='803' ShapeType='kGuideImage' Msg_1='A picture'",
                  "ID='803' NextID='-1' ShapeType='kOpenMessageDialogue' NPCName='Ilse' Msg_1='Two.' SkipTime='0'"}));
    ASSERT_TRUE(LoadRows("ScenarioQuestTable", {"ID='7001' GroupID='101' NextID='-1' AcceptProgressTID='801'"}));
    // The replay takes the quest's row itself, so no quest record is sent in this test.
    const ScenarioQuestTableData& quest = *ScenarioQuestTable::GetProperty(7001);
    served.clear();
    QuestProgressUI::Instance->DialogShow(quest);
    game.RunFrames(2);
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "One.");
    // Row 802 is a picture and is passed over, so one tap leads from the line of 801 to the line
    // of 803.
    ui.Tap("QuestProgressUI/Btn_Dialogue");
    game.RunFrames(2);
    EXPECT_FALSE(Ui::IsShown("QuestProgressUI/Obj_GuideImage"));
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "Two.");
    ui.Tap("QuestProgressUI/Btn_Dialogue");
    game.RunFrames(2);
    EXPECT_FALSE(IsPlaying());

    // The second replay is left by the skip button. In a real offer that button opens
    // QuestAcceptUI; here it must just close the player.
    QuestProgressUI::Instance->DialogShow(quest);
    game.RunFrames(2);
    ui.Tap("QuestProgressUI/Btn_Skip");
    Settle();
    EXPECT_FALSE(IsPlaying());
    EXPECT_FALSE(Ui::IsShown("QuestAcceptUI"));
    // The list was cleared before the first replay, so this covers both of them.
    EXPECT_EQ(served, std::vector<std::string>{});
}

TEST_F(QuestStates, TheLogReplaysEveryLineOfTheChainAndTheRewardWindowNeedsARow) {
    // Rows 1 and 2 form one chain. Row 3 is named by neither of them and holds a pointer instead
    // of dialogue.
    ASSERT_TRUE(
        LoadRows("QuestProgressTable",
                 {"ID='1' NextID='2' ShapeType='kOpenMessageDialogue' NPCName='Rowan' Msg_1='One.' Msg_2='Two.'",
                  "ID='2' NextID='-1' ShapeType='kOpenMessageDialogue' NPCName='Harl' PlayLocation='Right' "
                  "Msg_1='Three.'",
                  "ID='3' NextID='-1' ShapeType='kClickUI' TargetUI='Btn_ExtendMenu' Msg_1='Tap here.'"}));
    // Quest 101 and its title are not among the rows loaded here; they come from the table as it
    // already stands.
    const QuestTableData& quest = *QuestTable::GetProperty(101);
    QuestLogUI& log = *QuestLogUI::Instance;
    // From any step of the chain.
    log.Show(quest, *QuestProgressTable::GetProperty(2));
    ASSERT_TRUE(log.IsActive());
    EXPECT_EQ(Ui::Text("QuestLogUI/Label_Title"), "Trouble in the Meadows");
    const auto& rows = log.Object().Find("Table_List")->Children();
    // The log was opened at row 2 but still lists One and Two from row 1, so it went back to the
    // start of the chain. Inactive children of the table are left out of the count.
    EXPECT_EQ(std::ranges::count_if(rows, &SceneObject::IsActive), 5) << "three lines and two separators";
    EXPECT_TRUE(Ui::IsShown("QuestLogUI/Table_List"));
    EXPECT_EQ(ui.LayoutFaults("QuestLogUI"), "");
    SavePicture("quest-log");
    // Closed first, so that the check below tells whether Show opened the log again.
    log.Hide();
    log.Show(quest, *QuestProgressTable::GetProperty(3));
    EXPECT_FALSE(log.IsActive()) << "a chain without dialogue";

    QuestRewardUI& reward = *QuestRewardUI::Instance;
    reward.ShowQuestReward(101);
    ASSERT_TRUE(reward.IsActive());
    EXPECT_EQ(ui.LayoutFaults("QuestRewardUI"), "");
    SavePicture("quest-reward-window");
    // The window is still open from quest 101, so a quest without a row has to close it, not
    // merely fail to open it.
    reward.ShowQuestReward(4242);
    EXPECT_FALSE(reward.IsActive());
}

}  // namespace
}  // namespace vosk::test
