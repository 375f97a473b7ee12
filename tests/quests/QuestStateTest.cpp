#include "quests/quest/QuestEnums.h"
#include "quests/quest/QuestLogUI.h"
#include "quests/quest/QuestRewardUI.h"
#include "quests/quest/QuestTable.h"
#include "quests/steps/QuestProgressTable.h"
#include "quests/steps/QuestProgressUI.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TableText.h"
#include "trade/npcshop/NPCShopUI.h"
#include "ui/hud/MainUI.h"
#include "wire/QuestMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// A knight of level 10 in the town, whose quest records the test sends.
class QuestStates : public ScriptedGameTest {
protected:
    void SetUp() override {
        ReachTitle();
        LogIn({ListEntry()});
        EnterWorld();
    }

    void Tell(int32_t questID, vosk::QuestState state, bool isScenario = false) {
        const QuestInfo info{questID, static_cast<uint8_t>(state), 0};
        if (isScenario) {
            server.Push(S2C_ScenarioQuestInfo_Send, info);
        } else {
            server.Push(S2C_QuestInfo_Send, info);
        }
        game.RunFrames(5);
    }

    /// Whether the step player shows anything at all.
    static bool IsPlaying() { return QuestProgressUI::Instance->IsActive(); }
};

TEST_F(QuestStates, TheScenarioSlotShowsOnlyForAQuestWithARowAndAReachedChapter) {
    ASSERT_TRUE(LoadRows("ScenarioChapterTable", {"ID='1' GroupID='101' Lv='1'", "ID='2' GroupID='102' Lv='50'"}));
    ASSERT_TRUE(LoadRows("ScenarioQuestTable", {"ID='7001' GroupID='101' NextID='-1' AcceptProgressTID='-1'",
                                                "ID='7002' GroupID='102' NextID='-1' AcceptProgressTID='-1'",
                                                "ID='7003' GroupID='109' NextID='-1' AcceptProgressTID='-1'"}));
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
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(std::ranges::count(served, "C2S_QuestClear"), 0);
    NPCShopUI::Instance->Hide();
    Settle();
    EXPECT_FALSE(IsPlaying()) << "the screen would stay covered for good";
    EXPECT_EQ(std::ranges::count(served, "C2S_QuestClear"), 1);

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
        ASSERT_TRUE(LoadRows("QuestTable", {fmt::format("ID='{}' NextID='-1' ClearType='kMissionClearType_Progress' "
                                                        "AcceptProgressTID='-1' ProgressTID='603' "
                                                        "CompleteProgressTID='-1'",
                                                        questID)}));
        ASSERT_TRUE(LoadRows("QuestProgressTable",
                             {fmt::format("ID='603' NextID='-1' ShapeType='{}' TargetUI='Btn_Inventory'", kind)}));
        served.clear();
        Tell(questID++, kQuestState_Progress);
        Settle();
        EXPECT_FALSE(IsPlaying()) << kind << ": the screen would stay covered";
        EXPECT_EQ(std::ranges::count(served, "C2S_QuestClear"), 0) << kind;
    }
}

TEST_F(QuestStates, TheLogReplaysEveryLineOfTheChainAndTheRewardWindowNeedsARow) {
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
    EXPECT_EQ(std::ranges::count_if(rows, &SceneObject::IsActive), 5) << "three lines and two separators";
    EXPECT_TRUE(Ui::IsShown("QuestLogUI/Table_List"));
    EXPECT_EQ(ui.LayoutFaults("QuestLogUI"), "");
    SavePicture("quest-log");
    log.Hide();
    log.Show(quest, *QuestProgressTable::GetProperty(3));
    EXPECT_FALSE(log.IsActive()) << "a chain without dialogue";

    QuestRewardUI& reward = *QuestRewardUI::Instance;
    reward.ShowQuestReward(101);
    ASSERT_TRUE(reward.IsActive());
    EXPECT_EQ(ui.LayoutFaults("QuestRewardUI"), "");
    SavePicture("quest-reward-window");
    reward.ShowQuestReward(4242);
    EXPECT_FALSE(reward.IsActive());
}

}  // namespace
}  // namespace vosk::test
