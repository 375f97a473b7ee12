/*
 * Sends quest and scenario records to the client and checks which windows open, what they show and
 * which requests go back. A test typically loads the table rows first, because a record is
 * resolved against them as it arrives, then pushes the record with Tell or Play, lets frames run
 * and reads the widgets by path. Requests are gathered by name in served, which is cleared just
 * before the part that counts. The step player is at the centre: chains of rows lead it from
 * dialogue or pointers to an offer, a clear request or a teleport question. QuestRecords has its
 * rows and its first record ready before the login, to tell that record from later ones.
 */
#include "companions/window/TransformGetUI.h"
#include "engine/scene/Layouts.h"
#include "engine/text/Format.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/tables/GlobalTable.h"
#include "platform/Settings.h"
#include "quests/quest/PopupMission.h"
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
#include "ui/pad/VirtualPadUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "upgrades/enchant/ItemEnchantUI.h"
#include "widgets/Button.h"
#include "widgets/Canvas.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"
#include "wire/ConnectionMessages.h"
#include "wire/QuestMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// A knight of level 10 in the town, whose quest records the test sends.
class QuestStates : public ScriptedGameTest {
protected:
    void SetUp() override { EnterAsListed(); }

    // The progress count is fixed at 0, so tests that need a count push their own record or write
    // it into MyCharacterInfo. The flag only picks the message, and with it the line of quests
    // that the record belongs to.
    void Tell(int32_t questID, vosk::QuestState state, bool isScenario = false) {
        const QuestInfo info{questID, static_cast<uint8_t>(state), 0};
        if (isScenario) {
            server.Push(S2C_ScenarioQuestInfo_Send, info);
        } else {
            server.Push(S2C_QuestInfo_Send, info);
        }
        // The push has to be received and handled by the client before a caller can look at the
        // result.
        game.RunFrames(5);
    }

    /// Asks for the player once, as a new state or the HUD's quest slot does.
    void Play(int32_t questID, vosk::QuestState state) {
        // Has to be read before Tell, which overwrites the state. Only the state is compared, not
        // the quest: going from quest 510 to 511 with both in progress counts as unchanged, and
        // the player is then asked for by hand.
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
    // The knight is level 10, so chapter 1 is open to him and chapter 2, from level 50, is not.
    // Group 109 of quest 7003 has no chapter at all.
    ASSERT_TRUE(LoadRows("ScenarioChapterTable", {"ID='1' GroupID='101' Lv='1'", "ID='2' GroupID='102' Lv='50'"}));
    ASSERT_TRUE(LoadRows("ScenarioQuestTable", {"ID='7001' GroupID='101' NextID='-1' AcceptProgressTID='-1'",
                                                "ID='7002' GroupID='102' NextID='-1' AcceptProgressTID='-1'",
                                                "ID='7003' GroupID='109' NextID='-1' AcceptProgressTID='-1'"}));
    // The visible case 7001 stands before each hidden one, so the slot has to be put out anew each
    // time and cannot pass by having been hidden already. The hidden ones are no quest (-1), no
    // row (4242), no chapter (7003) and a chapter above the knight's level (7002).
    const struct {
        int32_t questID;
        bool isShown;
    } cases[] = {{7001, true}, {-1, false},   {7001, true}, {4242, false},
                 {7001, true}, {7003, false}, {7001, true}, {7002, false}};
    for (const auto& [questID, isShown] : cases) {
        Tell(questID, kQuestState_AcceptWait, true);
        EXPECT_EQ(MainUI::Instance->Obj_ScenarioSlot->IsActive(), isShown) << questID;
    }
    // A chapter without a row has no dot to put out.
    EXPECT_EQ(TakeErrors("The scenario has no chapter 109 to put out"), 1);
    // Below its chapter's level nothing plays either.
    EXPECT_FALSE(IsPlaying());
}

TEST_F(QuestStates, TheScenarioIsAskedForAgainAtItsChaptersLevelAndItsRewardIsAnnounced) {
    ASSERT_TRUE(LoadRows("ScenarioChapterTable", {"ID='2' GroupID='102' Lv='50'"}));
    ASSERT_TRUE(LoadRows("ScenarioQuestTable", {"ID='7002' Name='The Sunken Road' GroupID='102' NextID='-1' "
                                                "AcceptProgressTID='-1' ProgressTID='-1' CompleteProgressTID='-1'"}));
    // The record arrives while the knight is level 10 and the chapter asks for 50, so the scenario
    // is known but not yet open.
    Tell(7002, kQuestState_AcceptWait, true);
    EXPECT_FALSE(MyCharacterInfo::Instance->IsOverScenarioJoinLv);
    served.clear();
    // Sends the character again with the level unchanged: a character record alone must not cause
    // the request.
    server.Push(S2C_CharacterInfo_Send, me);
    Settle();
    EXPECT_EQ(std::ranges::count(served, "C2S_ScenarioQuestInfo"), 0) << "still below the chapter";

    // Exactly the chapter's level, so this also checks that the bound itself counts as reached.
    me._chrLevel = 50;
    server.Push(S2C_CharacterInfo_Send, me);
    Settle();
    EXPECT_EQ(std::ranges::count(served, "C2S_ScenarioQuestInfo"), 1);

    // A complete scenario quest is not announced yet; the notice comes with the record that says
    // the reward was taken.
    Tell(7002, kQuestState_Complete, true);
    EXPECT_TRUE(MyCharacterInfo::Instance->IsOverScenarioJoinLv);
    EXPECT_FALSE(Ui::IsShown("PopupMission"));
    Tell(7002, kQuestState_GotReward, true);
    ASSERT_TRUE(Ui::IsShown("PopupMission"));
    EXPECT_EQ(Ui::Text("PopupMission/Label_RewardTitle"), "The Sunken Road");
}

TEST_F(QuestStates, TeleportResultsSayWhyTheyFailedAndAVisitStopsTheHunt) {
    // A quest to talk to someone, which is what the last check is about. Its chains are all -1, so
    // no step gets in the way of the toasts.
    ASSERT_TRUE(LoadRows("QuestTable", {"ID='120' NextID='-1' ClearType='kMissionClearType_NPCTalk' "
                                        "AcceptProgressTID='-1' ProgressTID='-1' CompleteProgressTID='-1'"}));
    // Written straight into the client instead of being sent, so the quest is simply in place for
    // the teleport results.
    MyCharacterInfo::Instance->_questInfo = {120, kQuestState_Progress, 0};
    game.RunFrames(65);
    // Result 6 has no text of its own and must show nothing. The lookup below turns a hidden toast
    // into an empty string, so both kinds of result fit one comparison.
    const std::pair<int16_t, std::string_view> failures[] = {
        {1, "This quest has no place to travel to."}, {2, "You don't have enough gold."},
        {3, "You can't teleport right now."},         {4, "Your level is too low to go there."},
        {5, "Your level is too high to go there."},   {6, ""},
    };
    for (const auto& [result, toast] : failures) {
        server.Push(S2C_Quest_Teleport_Send, result);
        game.RunFrames(2);
        EXPECT_EQ(Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "", toast) << result;
        // Gives the toast time to leave. If the one for result 5 were still up, the check for
        // result 6 would read it and fail.
        game.RunFrames(65);
    }

    Toggle& autoHunt = *VirtualPadUI::Instance->Object().Find("Toggle_Auto")->Get<Toggle>();
    // Switched on first, so that finding it off afterwards is the work of the successful teleport.
    autoHunt.SetValue(true);
    server.Push(S2C_Quest_Teleport_Send, int16_t{0});
    game.RunFrames(2);
    EXPECT_FALSE(autoHunt.Value()) << "the hunt would walk away from the one to talk to";
    EXPECT_EQ(Ui::Text("ToastMessageUI"), "");
}

TEST_F(QuestStates, NoticesShowOneAtATimeAndTheBackKeyDropsThoseThatWait) {
    PopupMission& notices = *PopupMission::Instance;
    // A hidden notice reads as an empty title, so a label left over from an earlier notice is not
    // mistaken for one that is showing.
    const auto title = [] { return Ui::IsShown("PopupMission") ? Ui::Text("PopupMission/Label_RewardTitle") : ""; };
    // Both are added before a frame runs, so the second has to wait its turn; closing the first
    // brings it up.
    notices.AddCompleteInfo({PopupMission::Type::QuestReward, 101});
    notices.AddCompleteInfo({PopupMission::Type::QuestReward, 102});
    game.RunFrames();
    EXPECT_EQ(title(), "Trouble in the Meadows");
    // A knight's two rewards; the third slot is not needed.
    EXPECT_TRUE(Ui::IsShown("PopupMission/SlotList[1]"));
    EXPECT_FALSE(Ui::IsShown("PopupMission/SlotList[2]"));
    ui.Tap("PopupMission/Btn_Close");
    EXPECT_EQ(title(), "The Scout's Camp");
    ui.Tap("PopupMission/Btn_Close");
    EXPECT_EQ(title(), "");

    for (int32_t questID : {101, 102, 103}) notices.AddCompleteInfo({PopupMission::Type::QuestReward, questID});
    // Btn_Close would have moved on to the next notice. The back key has to empty the queue as
    // well as close what is shown.
    ui.Key(KeyCode::Escape);
    game.RunFrames();
    EXPECT_EQ(title(), "");
    // Quest 104 was not among the three that waited. Had one of them been kept, its title would
    // come up first.
    notices.AddCompleteInfo({PopupMission::Type::QuestReward, 104});
    game.RunFrames();
    EXPECT_EQ(title(), QuestTable::GetProperty(104)->Name) << "the notices that waited are gone";
}

TEST_F(QuestStates, TheOfferWaitsForTheRewardWindowAndOnlyAcceptingSends) {
    // Sets the record directly, so the offer opens only when the test calls Show and not because a
    // state has changed.
    MyCharacterInfo::Instance->_questInfo = {101, kQuestState_AcceptWait, 0};
    // The reward window is opened for a different quest than the one on offer, so the two titles
    // cannot be confused.
    QuestRewardUI::Instance->ShowQuestReward(102);
    QuestAcceptUI::Instance->Show(false);
    game.RunFrames(3);
    EXPECT_TRUE(Ui::IsShown("QuestAcceptUI"));
    EXPECT_EQ(Ui::Text("QuestAcceptUI/Label_QuestTitle"), "") << "filled only once the reward window has closed";
    QuestRewardUI::Instance->Hide();
    game.RunFrames(3);
    EXPECT_EQ(Ui::Text("QuestAcceptUI/Label_QuestTitle"), "Trouble in the Meadows");
    EXPECT_EQ(Ui::Text("QuestAcceptUI/Label_Grade"), "Main Quest");

    // Cleared once for both answers: a request sent by the refusal, on top of the one for
    // accepting, would bring the count at the end to 2.
    served.clear();
    ui.Tap("QuestAcceptUI/Btn_Refuse");
    Settle();
    EXPECT_FALSE(Ui::IsShown("QuestAcceptUI"));
    QuestAcceptUI::Instance->Show(false);
    game.RunFrames();
    ui.Tap("QuestAcceptUI/Btn_Accept");
    Settle();
    EXPECT_FALSE(Ui::IsShown("QuestAcceptUI"));
    EXPECT_EQ(std::ranges::count(served, "C2S_QuestAction"), 1);
}

TEST_F(QuestStates, AStepOfAnUnknownKindEndsTheChainAndAQuestWithoutARowOpensNothing) {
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
    // The player is active but held back by the open shop. It has not reached the step, so nothing
    // can have been cleared yet.
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(std::ranges::count(served, "C2S_QuestClear"), 0);
    NPCShopUI::Instance->Hide();
    Settle();
    EXPECT_FALSE(IsPlaying()) << "the screen would stay covered for good";
    // The chain ends at the unknown step as it would after its last one, and since the quest is of
    // the kind that its steps clear, exactly one clear request follows.
    EXPECT_EQ(std::ranges::count(served, "C2S_QuestClear"), 1);

    served.clear();
    // Quest 4242 has no row. Both states are tried because each asks for something different, the
    // offer and the completion.
    Tell(4242, kQuestState_AcceptWait);
    Tell(4242, kQuestState_Complete);
    Settle();
    EXPECT_FALSE(IsPlaying());
    EXPECT_FALSE(Ui::IsShown("QuestAcceptUI"));
    EXPECT_FALSE(MainUI::Instance->Obj_MainQuestSlot->IsActive());
    EXPECT_EQ(std::ranges::count(served, "C2S_QuestAction"), 0);
}

TEST_F(QuestStates, APointerWhoseElementDoesNotComeLeavesTheScreenFreeAndHidesWithinASecondSendingNothing) {
    // One case for each kind of pointer, each naming something that cannot be found on the screen
    // as it is. The kind and the target go into the step row, while the item and the skill are
    // part of the quest row.
    const struct {
        const char* kind;
        const char* target;
    } cases[] = {{"kClickUI", "Btn_Nowhere"},
                 {"kSlideUI", "QuickSlot_99"},
                 {"kClickItemSlotUI", ""},
                 {"kClickShopItemSlotUI", "7"},
                 {"kClickSkillSlotUI", ""}};
    // Each round uses a new quest, 510 to 514, so that no case is a repeat of the record before.
    int32_t questID = 510;
    for (const auto& c : cases) {
        ASSERT_TRUE(LoadRows("QuestTable", {fmt::format("ID='{}' NextID='-1' ClearType='kMissionClearType_Progress' "
                                                        "ItemTID='20101' SkillTID='100101' AcceptProgressTID='-1' "
                                                        "ProgressTID='603' CompleteProgressTID='-1'",
                                                        questID)}));
        ASSERT_TRUE(LoadRows("QuestProgressTable", {fmt::format("ID='603' NextID='-1' ShapeType='{}' TargetUI='{}' "
                                                                "Msg_1='Tap here.'",
                                                                c.kind, c.target)}));
        served.clear();
        Play(questID++, kQuestState_Progress);
        EXPECT_FALSE(Ui::IsShown("QuestProgressUI/Btn_ClickBlock")) << c.kind << ": the search blocks the screen";
        // Runs past the one second that the player spends looking for the element.
        game.RunSeconds(1.2);
        Settle();
        EXPECT_FALSE(IsPlaying()) << c.kind << ": the screen would stay covered";
        // The ping goes out by itself as time passes and has nothing to do with the quest. With it
        // removed, the list has to be empty: giving up on a pointer does not clear the quest,
        // unlike the unknown kind of step above.
        std::erase(served, "C2S_Ping");
        EXPECT_EQ(served, std::vector<std::string>{}) << c.kind;
    }
}

TEST_F(QuestStates, AnElementThatComesWithinTheSecondIsFramedAndOneThatComesLaterIsNot) {
    ASSERT_TRUE(LoadRows("QuestTable", {"ID='530' NextID='-1' ClearType='kMissionClearType_Progress' "
                                        "AcceptProgressTID='-1' ProgressTID='604' CompleteProgressTID='-1'"}));
    ASSERT_TRUE(LoadRows("QuestProgressTable",
                         {"ID='604' NextID='-1' ShapeType='kClickUI' TargetUI='Btn_Scenario' Msg_1='Your story.'"}));
    // The element appears when the menu is opened, after 0.5 or 1.2 seconds, so one delay falls
    // inside the second of searching and the other outside it.
    for (const double delay : {0.5, 1.2}) {
        // The first round leaves the menu open. Closing it hides the button again, so the second
        // search starts with nothing to find.
        MainUI::Instance->CloseExtendMenu();
        Play(530, kQuestState_Progress);
        game.RunSeconds(delay);
        ui.Tap("MainUI/Btn_ExtendMenu");
        // Even with this wait the first round stays inside the second, at about 0.8, so the frame
        // is due to the search and not to a later attempt.
        game.RunSeconds(0.3);
        EXPECT_EQ(Ui::IsShown("QuestProgressUI/_buttonRoot"), delay < 1) << delay;
        if (delay < 1) {
            EXPECT_EQ(Ui::Text("Label_ClickMsg"), "Your story.");
            EXPECT_TRUE(Ui::IsShown("QuestProgressUI/Btn_ClickBlock"));
            // Ends the pointer here, so the next round does not find it still on the screen.
            QuestProgressUI::Instance->Hide();
        }
    }
}

TEST_F(QuestStates, ALabelNearTheBottomGoesAboveAndTheHuntToggleIsSetByItsPlaceInTheChainBeforeThePressFlipsIt) {
    ASSERT_TRUE(LoadRows("QuestTable", {"ID='540' NextID='-1' ClearType='kMissionClearType_Progress' "
                                        "AcceptProgressTID='-1' ProgressTID='605' CompleteProgressTID='-1'"}));
    // Two steps in a row point at the same toggle. Only their place differs: 606 has a successor
    // and 607 is the last, which decides how the toggle is set before the press.
    ASSERT_TRUE(LoadRows("QuestProgressTable",
                         {"ID='605' NextID='606' ShapeType='kClickUI' TargetUI='Btn_Attack' Msg_1='Strike.'",
                          "ID='606' NextID='607' ShapeType='kClickUI' TargetUI='Toggle_Auto' Msg_1='Hunt.'",
                          "ID='607' NextID='-1' ShapeType='kClickUI' TargetUI='Toggle_Auto' Msg_1='Stop.'"}));
    // The town keeps the fighting buttons out of sight; the steps point at them wherever they are shown.
    VirtualPadUI::Instance->Object().Find("Obj_Buttons")->SetActive(true);
    Toggle& hunt = *VirtualPadUI::Instance->Object().Find("Toggle_Auto")->Get<Toggle>();
    // Waits for the message as well as for the pointer, because the last two steps share one
    // target and only the text tells them apart.
    const auto pointing = [&](const std::string& message) {
        return game.RunUntil(
            [&] { return Ui::IsShown("QuestProgressUI/_buttonRoot") && Ui::Text("Label_ClickMsg") == message; }, 3);
    };
    // Boxes are taken in canvas units, so widgets from different windows can be compared with each
    // other.
    const auto box = [](const char* path) { return Widget::Of(*Ui::Find(path))->CanvasBox(); };
    Play(540, kQuestState_Progress);

    // The attack button stands at the lower right: its message goes to its left, and above it, since beside it the
    // message would leave the screen.
    ASSERT_TRUE(pointing("Strike."));
    game.RunFrames(2);
    const Box frame = box("QuestProgressUI/Sprite_ButtonTargetEffect"), label = box("QuestProgressUI/Label_ClickMsg");
    EXPECT_TRUE(box("VirtualPadUI/Btn_Attack").Contains(frame.Center()));
    EXPECT_LT(label.max.x, frame.min.x);
    // Canvas y grows upwards, so the lower edge of the label is held against the upper edge of the
    // frame, with one unit of tolerance.
    EXPECT_GE(label.min.y, frame.max.y - 1) << "the message stands above the frame";
    // The canvas has its origin in the middle: at a height of 720 its lower edge would be at -360.
    EXPECT_GE(label.min.y, -Canvas::Size().y / 2);
    ui.Tap("QuestProgressUI/_buttonRoot");

    // Not the last step: the toggle is switched off, and the press switches it on.
    hunt.SetValue(true);
    ASSERT_TRUE(pointing("Hunt."));
    EXPECT_FALSE(hunt.Value());
    ui.Tap("QuestProgressUI/_buttonRoot");
    EXPECT_TRUE(hunt.Value());

    // The last step switches it on, and the press, which it forwards all the same, switches it off.
    ASSERT_TRUE(pointing("Stop."));
    EXPECT_TRUE(hunt.Value());
    // Cleared before the last press, so the single clear request counted below belongs to the end
    // of the chain and not to an earlier step.
    served.clear();
    ui.Tap("QuestProgressUI/_buttonRoot");
    EXPECT_FALSE(hunt.Value());
    Settle();
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(std::ranges::count(served, "C2S_QuestClear"), 1) << "the chain ended";
}

TEST_F(QuestStates, APressGoesToTheElementAndOneDestroyedBeforeThePressForwardsNothingYetTheChainEnds) {
    ASSERT_TRUE(LoadRows("QuestTable", {"ID='550' NextID='-1' ClearType='kMissionClearType_Progress' "
                                        "AcceptProgressTID='-1' ProgressTID='608' CompleteProgressTID='-1'"}));
    ASSERT_TRUE(LoadRows("QuestProgressTable",
                         {"ID='608' NextID='-1' ShapeType='kClickUI' TargetUI='Btn_Probe' Msg_1='Tap the probe.'"}));
    // The first round presses a living button. The second destroys it while the pointer is already
    // up, so the press has nowhere to go but must still end the step.
    for (const bool isDestroyed : {false, true}) {
        // A button made for this test and placed under the interface root, where the step finds it
        // by its name, Btn_Probe.
        const Ref<SceneObject> probe = Layouts::LoadText(
            R"(<Button name="Btn_Probe" anchor="center" size="80" depth="50"/>)", Ui::Find("Interface"));
        int presses = 0;
        probe->Get<Button>()->onClick.Add([&] { ++presses; });
        Play(550, kQuestState_Progress);
        ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("QuestProgressUI/_buttonRoot"); }, 3)) << isDestroyed;
        if (isDestroyed) probe->DestroyNow();
        served.clear();
        ui.Tap("QuestProgressUI/_buttonRoot");
        Settle();
        EXPECT_EQ(presses, isDestroyed ? 0 : 1) << isDestroyed;
        EXPECT_FALSE(IsPlaying()) << isDestroyed << ": the screen would stay covered";
        EXPECT_EQ(std::ranges::count(served, "C2S_QuestClear"), 1) << isDestroyed;
        // Only the first round still has its probe here. It has to go before the round ends,
        // because its handler refers to the local presses, and because the next round adds another
        // button of the same name.
        if (probe) probe->DestroyNow();
    }
}

TEST_F(QuestStates, AnEnchantStepWithNothingToPointAtClearsTheQuestAndLeavesItsRowAlone) {
    ASSERT_TRUE(LoadRows("QuestTable", {"ID='550' NextID='-1' ClearType='kMissionClearType_EnchantWeapon' "
                                        "EquipItemSlotType='kEquipSlot_Weapon' AcceptProgressTID='-1' "
                                        "ProgressTID='-1' CompleteProgressTID='607'"}));
    // The step names 608 as its successor, yet the quest is cleared once the step finds nothing to
    // point at, without the chain going on.
    ASSERT_TRUE(LoadRows("QuestProgressTable", {"ID='607' NextID='608' ShapeType='kClickEnchantItemSlotUI'"}));
    // Sent as complete, since the step hangs on CompleteProgressTID and the other two chains are
    // empty.
    Play(550, kQuestState_Complete);
    // Well beyond the one second after which an ordinary pointer gives up. Here the search does
    // not begin until the enchant window is open.
    game.RunSeconds(2);
    EXPECT_TRUE(IsPlaying()) << "it waits for the enchant window";
    served.clear();
    ItemEnchantUI::Instance->Show();
    game.RunFrames(5);
    Settle();
    EXPECT_EQ(std::ranges::count(served, "C2S_QuestClear"), 1);
    EXPECT_EQ(std::ranges::count(served, "C2S_QuestAction"), 0);
    // The test pushes no further record, so it is the client that takes the quest back from
    // complete to in progress when it asks for the clear.
    EXPECT_EQ(MyCharacterInfo::Instance->_questInfo.questState, kQuestState_Progress);
    // The row is shared by whatever reads the table, so the clear must go out without its clear
    // type being altered.
    EXPECT_EQ(QuestTable::GetProperty(550)->ClearType, kMissionClearType_EnchantWeapon);
    EXPECT_FALSE(IsPlaying());
}

TEST_F(QuestStates, EachLineWaitsForItsTimerAnEmptyRowIsPassedOverAndTheLastOneOpensTheOffer) {
    ASSERT_TRUE(LoadRows("QuestTable", {"ID='520' NextID='-1' AcceptProgressTID='701' ProgressTID='-1' "
                                        "CompleteProgressTID='-1'"}));
    // Row 701 has two lines, and its timer of 1.5 seconds applies to each. Row 702 has none. Row
    // 703 fills only its third line, so the empty first two have to be passed over as well.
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
    // A tap before the timer has run must change nothing. The same is tried again on the second
    // line, where a timer carried over from the first would let it through.
    ui.Tap("QuestProgressUI/Btn_Dialogue");
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "One.") << "the timer still runs";

    // Just over the 1.5 seconds of the row, so the tap that follows is the first one to count.
    game.RunSeconds(1.6);
    EXPECT_FALSE(Ui::IsShown("QuestProgressUI/Label_DlgClickWaitTime"));
    EXPECT_FALSE(Ui::IsShown("QuestProgressUI/Obj_Dlg_NextArrow")) << "a row that is not to be skipped has no arrow";
    ui.Tap("QuestProgressUI/Btn_Dialogue");
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "Two.");
    ui.Tap("QuestProgressUI/Btn_Dialogue");
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "Two.") << "each line has its own timer";
    game.RunSeconds(1.6);
    ui.Tap("QuestProgressUI/Btn_Dialogue");
    game.RunFrames(3);

    // The row without lines goes straight on; a timer of 0 lets the line go at once.
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_NpcName_Left"), "Harl");
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "Three.");
    // A frame has to pass before the arrow appears, even with a timer of 0.
    game.RunFrames(1);
    EXPECT_TRUE(Ui::IsShown("QuestProgressUI/Obj_Dlg_NextArrow"));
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
    // The timer of 5 seconds would hold back a tap on the dialogue. The skip button does not wait
    // for it and also leaves out the second line.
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
    QuestAcceptUI::Instance->Hide();
    game.RunFrames(3);
    EXPECT_TRUE(IsPlaying());
    // The chain that waited begins again from its first line, although it had been skipped before.
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "One.");
}

TEST_F(QuestStates, AGetWindowHoldsThePlayerBackUnlessTheQuestIsTheOneThatTeachesThatDraw) {
    // The entry names the quest that may play over the draw window. It is changed in place, so
    // quest 531 takes that part for this test.
    const_cast<GlobalTableData*>(GlobalTable::GetProperty("QuestTID_TransformBuy"))->Note = 531;
    // Both quests use the same step and differ only in their ID, so the different outcome below
    // can come only from that entry.
    ASSERT_TRUE(LoadRows("QuestTable", {"ID='530' NextID='-1' AcceptProgressTID='721' ProgressTID='-1' "
                                        "CompleteProgressTID='-1'",
                                        "ID='531' NextID='-1' AcceptProgressTID='721' ProgressTID='-1' "
                                        "CompleteProgressTID='-1'"}));
    ASSERT_TRUE(LoadRows("QuestProgressTable",
                         {"ID='721' NextID='-1' ShapeType='kOpenMessageDialogue' NPCName='Rowan' Msg_1='One.'"}));
    // Opened by hand, without a draw, as it is the window being active that holds the player back.
    TransformGetUI::Instance->SetActive(true);
    Play(530, kQuestState_AcceptWait);
    EXPECT_FALSE(IsPlaying());
    TransformGetUI::Instance->SetActive(false);
    game.RunFrames(3);
    EXPECT_TRUE(IsPlaying());

    // Clears away the dialogue of quest 530, so that what plays afterwards was started by quest
    // 531.
    QuestProgressUI::Instance->Hide();
    TransformGetUI::Instance->SetActive(true);
    Play(531, kQuestState_AcceptWait);
    EXPECT_TRUE(IsPlaying()) << "the card quest goes on over the cards it gave";
    TransformGetUI::Instance->SetActive(false);
}

TEST_F(QuestStates, AProgressChainEndsWithTheTeleportOfferThatNamesTheLevelBounds) {
    // A bound of 0 or 1 is not worth naming. Row 1 has 1 and 50 and names only the 50, row 2 has 0
    // and 1 and names neither, row 3 has 20 and 0 and names only the 20, and row 4 names both.
    ASSERT_TRUE(
        LoadRows("TeleportInfoTable",
                 {"ID='1' Price='250' LevelMin='1' LevelMax='50'", "ID='2' Price='10' LevelMin='0' LevelMax='1'",
                  "ID='3' Price='10' LevelMin='20' LevelMax='0'", "ID='4' Price='10' LevelMin='20' LevelMax='50'"}));
    // The knight of level 10 is below the 20 of rows 3 and 4, yet the question is asked all the
    // same: the text tells the bounds and does not enforce them. The last case, 99, points at no
    // teleport row, so no question is expected.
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
        ui.Tap("QuestProgressUI/Btn_GuideImage");
        game.RunFrames(3);
        EXPECT_FALSE(IsPlaying());
        // This quest is cleared by kills, so reaching the end of its steps must not ask for the
        // clear. Compare the quests of type kMissionClearType_Progress above.
        EXPECT_EQ(std::ranges::count(served, "C2S_QuestClear"), 0) << "only a quest that is cleared by its steps";
        if (!question) {
            EXPECT_FALSE(Ui::IsShown("PopupMessageNormal")) << "no teleport for the quest";
            continue;
        }
        ASSERT_TRUE(Ui::IsShown("PopupMessageNormal/Lab_TypeC_Contents")) << teleport;
        EXPECT_EQ(Ui::Text("PopupMessageNormal/Lab_TypeC_Contents"), question);
        if (teleport == 1) {
            // Looks for the number within the label, so the check does not depend on what stands
            // around the price.
            EXPECT_NE(Ui::Text("PopupMessageNormal/Cost_TypeC_Price").find("250"), std::string::npos);
            ui.Tap("Btn_TypeC_Confirm");
            Settle();
            EXPECT_EQ(std::ranges::count(served, "C2S_Quest_Teleport"), 1);
        }
        // Closed after each question, since the case without a teleport checks that no such window
        // is open.
        PopupMessageNormal::Instance->Hide();
    }
}

TEST_F(QuestStates, TheDialogueReplayShowsOnlyTheDialogueOfTheOfferAndSendsNothing) {
    // A picture stands between two lines of dialogue. The replay has to step over it and go on to
    // row 803, where a live chain would stop to show it.
    ASSERT_TRUE(
        LoadRows("ScenarioProgressTable",
                 {"ID='801' NextID='802' ShapeType='kOpenMessageDialogue' NPCName='Ilse' Msg_1='One.' SkipTime='0'",
                  "ID='802' NextID='803' ShapeType='kGuideImage' Msg_1='A picture'",
                  "ID='803' NextID='-1' ShapeType='kOpenMessageDialogue' NPCName='Ilse' Msg_1='Two.' SkipTime='0'"}));
    ASSERT_TRUE(LoadRows("ScenarioQuestTable", {"ID='7001' GroupID='101' NextID='-1' AcceptProgressTID='801'"}));
    const ScenarioQuestTableData& quest = *ScenarioQuestTable::GetProperty(7001);
    served.clear();
    // The replay is given the row itself and needs no record, so it can show a quest that the
    // player is not on.
    QuestProgressUI::Instance->DialogShow(quest);
    game.RunFrames(2);
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "One.");
    ui.Tap("QuestProgressUI/Btn_Dialogue");
    game.RunFrames(2);
    EXPECT_FALSE(Ui::IsShown("QuestProgressUI/Obj_GuideImage"));
    EXPECT_EQ(Ui::Text("QuestProgressUI/Label_Msg_Left"), "Two.");
    ui.Tap("QuestProgressUI/Btn_Dialogue");
    game.RunFrames(2);
    EXPECT_FALSE(IsPlaying());

    // Plays it a second time to leave by the skip button, which in a live chain opens the offer
    // and must not do so here.
    QuestProgressUI::Instance->DialogShow(quest);
    game.RunFrames(2);
    ui.Tap("QuestProgressUI/Btn_Skip");
    Settle();
    EXPECT_FALSE(IsPlaying());
    EXPECT_FALSE(Ui::IsShown("QuestAcceptUI"));
    EXPECT_EQ(served, std::vector<std::string>{});
}

TEST_F(QuestStates, TheLogReplaysEveryLineOfTheChainAndTheRewardWindowNeedsARow) {
    // Rows 1 and 2 form one chain with three lines between them. Row 3 is a chain by itself and
    // only points at a button.
    ASSERT_TRUE(
        LoadRows("QuestProgressTable",
                 {"ID='1' NextID='2' ShapeType='kOpenMessageDialogue' NPCName='Rowan' Msg_1='One.' Msg_2='Two.'",
                  "ID='2' NextID='-1' ShapeType='kOpenMessageDialogue' NPCName='Harl' PlayLocation='Right' "
                  "Msg_1='Three.'",
                  "ID='3' NextID='-1' ShapeType='kClickUI' TargetUI='Btn_ExtendMenu' Msg_1='Tap here.'"}));
    const QuestTableData& quest = *QuestTable::GetProperty(101);
    QuestLogUI& log = *QuestLogUI::Instance;
    // From any step of the chain.
    log.Show(quest, *QuestProgressTable::GetProperty(2));
    ASSERT_TRUE(log.IsActive());
    EXPECT_EQ(Ui::Text("QuestLogUI/Label_Title"), "Trouble in the Meadows");
    const auto& rows = log.Object().Find("Table_List")->Children();
    // Only active children are counted, because the table may also hold rows that are not in use.
    EXPECT_EQ(std::ranges::count_if(rows, &SceneObject::IsActive), 5) << "three lines and two separators";
    EXPECT_TRUE(Ui::IsShown("QuestLogUI/Table_List"));
    EXPECT_EQ(ui.LayoutFaults("QuestLogUI"), "");
    SavePicture("quest-log");
    // The window has to be closed first; otherwise the check below could not tell a refused Show
    // from the log that was already open.
    log.Hide();
    log.Show(quest, *QuestProgressTable::GetProperty(3));
    EXPECT_FALSE(log.IsActive()) << "a chain without dialogue";

    QuestRewardUI& reward = *QuestRewardUI::Instance;
    reward.ShowQuestReward(101);
    ASSERT_TRUE(reward.IsActive());
    EXPECT_EQ(ui.LayoutFaults("QuestRewardUI"), "");
    SavePicture("quest-reward-window");
    // Asked for while the window still shows quest 101, so a quest without a row has to close it
    // and not just leave it as it is.
    reward.ShowQuestReward(4242);
    EXPECT_FALSE(reward.IsActive());
}

/// The knight again, whose first record from the server names a quest that is complete.
class QuestRecords : public QuestStates {
protected:
    // Replaces the setup of the base class, which would enter the world at once. The rows and the
    // answer with the first record have to be in place before the login, because the client asks
    // for that record on its way in.
    void SetUp() override {
        ReachTitle();
        // The same one-line dialogue serves all three chains, so whichever state starts the
        // player, there is something to see.
        const char* chain = "AcceptProgressTID='1' ProgressTID='1' CompleteProgressTID='1'";
        ASSERT_TRUE(LoadRows("QuestTable", {fmt::format("ID='110' Name='The Old Road' NextID='111' "
                                                        "ClearType='kMissionClearType_Progress' ActionCount='3' {}",
                                                        chain),
                                            fmt::format("ID='111' Name='The New Road' NextID='-1' "
                                                        "ClearType='kMissionClearType_Progress' ActionCount='3' {}",
                                                        chain)}));
        ASSERT_TRUE(
            LoadRows("QuestProgressTable",
                     {"ID='1' NextID='-1' ShapeType='kOpenMessageDialogue' NPCName='Rowan' Msg_1='Well met.'"}));
        Answer(PacketType::protocol_C2S_QuestInfo_Send,
               Encode(S2C_QuestInfo_Send, QuestInfo{110, kQuestState_Complete, 3}));
        LogIn({ListEntry()});
        EnterWorld();
    }

    // An empty string stands for no notice, which lets the table of cases below use one column for
    // both.
    static std::string Notice() {
        return Ui::IsShown("PopupMission") ? Ui::Text("PopupMission/Label_RewardTitle") : "";
    }
};

TEST_F(QuestRecords, ALaterRecordActsOnItsChangeAndAnnouncesTheRewardOfTheQuestBefore) {
    // The first record only tells where the player stands.
    EXPECT_EQ(MyCharacterInfo::Instance->_questInfo.questState, kQuestState_Complete);
    EXPECT_EQ(Notice(), "");
    EXPECT_FALSE(IsPlaying());
    EXPECT_TRUE(MainUI::Instance->Obj_MainQuestSlot->IsActive());

    // Counts how often listeners are told of a change; the loop expects one call for each record,
    // whether or not anything plays.
    int refreshes = 0;
    MyCharacterInfo::Instance->_actionUpdateQuestInfo.Add([&] { ++refreshes; });
    // The sample game offers the review with the new road.
    const struct {
        QuestInfo record;
        std::string_view notice, count;
        bool plays, offersReview;
    } cases[] = {
        {{110, kQuestState_Progress, 1}, "", "1/3", true, false},
        {{110, kQuestState_Progress, 2}, "", "2/3", false, false},
        {{110, kQuestState_Complete, 3}, "", "", true, false},
        {{111, kQuestState_AcceptWait, 0}, "The Old Road", "", true, true},
        {{111, kQuestState_Complete, 3}, "", "", true, true},
        {{111, kQuestState_GotReward, 3}, "The New Road", "", false, true},
    };
    // Each record is judged against the one before it. Going from complete back to progress plays
    // the chain, while the next record only moves the count from 1/3 to 2/3. When 111 arrives the
    // notice names quest 110, whose reward came with the change. Quest 111 has no successor, so
    // its own GotReward record announces it.
    for (const auto& [record, notice, count, plays, offersReview] : cases) {
        const std::string what = fmt::format("{} in state {}", record.questID, record.questState);
        server.Push(S2C_QuestInfo_Send, record);
        Settle();
        EXPECT_EQ(Notice(), notice) << what;
        if (!notice.empty()) {
            EXPECT_FALSE(IsPlaying()) << what << ": the notice comes first";
            // The player is held back until the notice is closed, so whether the record plays
            // anything can be judged only after this tap.
            ui.Tap("PopupMission/Btn_Close");
            Settle();
        }
        EXPECT_EQ(IsPlaying(), plays) << what;
        EXPECT_EQ(Ui::Text("MainUI/Label_QuestCount"), count) << what;
        // Nothing in the loop resets the flag, so once quest 111 has raised it, it stays up for
        // the remaining cases.
        EXPECT_EQ(WorldManager::Instance->ShowRevieEventPopup, offersReview) << what;
        // Hides what the record started, so that the next case shows the player only if its own
        // record brings it up.
        QuestProgressUI::Instance->Hide();
    }
    EXPECT_EQ(refreshes, std::ssize(cases));

    // Once the review has been offered, the quest does not offer it again.
    WorldManager::Instance->ShowRevieEventPopup = false;
    // The mark is kept for each user, with the user's ID as part of the key, so it has to be
    // written under the ID that is signed in now.
    Settings::SetInt(Format("ReviewEvent_{0}", PlatformSdkManager::Instance->GetUserID()), 1);
    server.Push(S2C_QuestInfo_Send, QuestInfo{111, kQuestState_AcceptWait, 0});
    Settle();
    EXPECT_FALSE(WorldManager::Instance->ShowRevieEventPopup);
}

TEST_F(QuestStates, MissionAndAchievementListsKeepWhatAReplyDoesNotName) {
    MyCharacterInfo& me = *MyCharacterInfo::Instance;
    // The second list names only missions 2 and 3. Mission 1 has to survive it, 2 takes the new
    // values in its old place and 3 is added at the end.
    server.Push(S2C_Mission_List_Send, std::vector<MissionInfo>{{1, 2, false}, {2, 5, false}});
    server.Push(S2C_Mission_List_Send, std::vector<MissionInfo>{{2, 6, true}, {3, 1, false}});
    server.Push(S2C_Achievement_List_Send, std::vector<AchievementInfo>{{10, 1, 4, false}, {12, 1, 9, true}});
    game.RunFrames(3);
    const std::vector<MissionInfo> missions{{1, 2, false}, {2, 6, true}, {3, 1, false}};
    EXPECT_EQ(me._missionList, missions);
    // Two achievements of one group leave the later one.
    ASSERT_EQ(me._achievementList.size(), 1u);
    EXPECT_EQ(me._achievementList.front().tableID, 12);

    // Within one reply too the last record of a mission counts; new ones keep their first place.
    server.Push(S2C_Mission_List_Send,
                std::vector<MissionInfo>{{5, 1, false}, {3, 7, false}, {4, 1, false}, {5, 9, true}, {3, 8, true}});
    // Achievement 13 belongs to group 1 and takes the place of 12. Of the two in group 2, 21 comes
    // later and replaces 20, so the list is 13 and then 21.
    server.Push(S2C_Achievement_List_Send,
                std::vector<AchievementInfo>{{20, 2, 1, false}, {13, 1, 10, false}, {21, 2, 3, true}});
    game.RunFrames(3);
    const std::vector<MissionInfo> merged{{1, 2, false}, {2, 6, true}, {3, 8, true}, {5, 9, true}, {4, 1, false}};
    EXPECT_EQ(me._missionList, merged);
    const std::vector<std::pair<int32_t, int32_t>> achievements{{13, 10}, {21, 3}};
    std::vector<std::pair<int32_t, int32_t>> shown;
    for (const AchievementInfo& entry : me._achievementList) shown.emplace_back(entry.tableID, entry.actionCount);
    EXPECT_EQ(shown, achievements);
}

}  // namespace
}  // namespace vosk::test
