#include "quests/quest/QuestTable.h"
#include "quests/window/QuestUI.h"
#include "tests/support/game/InterfaceTest.h"
#include "world/actor/NPCTable.h"

namespace vosk::test {
namespace {

using QuestGoals = InterfaceTest;

TEST_F(QuestGoals, EachClearTypeNamesWhatItAsksForAndAMissingRowNamesNothing) {
    const QuestTableData& hunt = *QuestTable::GetProperty(101);
    const QuestTableData& talk = *QuestTable::GetProperty(102);
    ASSERT_EQ(hunt.ClearType, kMissionClearType_MonsterKill);
    ASSERT_EQ(talk.ClearType, kMissionClearType_NPCTalk);
    EXPECT_EQ(QuestUI::GetQuestGoalText(&hunt), "Defeat " + NPCTable::GetProperty(hunt.NpcTID)->Name);
    EXPECT_EQ(QuestUI::GetQuestGoalText(&talk), "Talk to " + NPCTable::GetProperty(talk.NpcTID)->Name);

    QuestTableData row = hunt;
    row.NpcTID = 0;
    EXPECT_EQ(QuestUI::GetQuestGoalText(&row), "");
    row.ClearType = kMissionClearType_Progress;
    EXPECT_EQ(QuestUI::GetQuestGoalText(&row), hunt.Name);
    row.ClearType = kMissionClearType_Quest_ItemPickUp;
    row.Info = "Gather three reeds";
    EXPECT_EQ(QuestUI::GetQuestGoalText(&row), "Gather three reeds");
    row.ClearType = kMissionClearType_LevelUp;
    EXPECT_EQ(QuestUI::GetQuestGoalText(&row), "");
    EXPECT_EQ(QuestUI::GetQuestGoalText(nullptr), "");
}

}  // namespace
}  // namespace vosk::test
