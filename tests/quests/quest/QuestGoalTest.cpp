/*
 * Compares the goal text that QuestUI builds for a quest with the exact string expected. The
 * wording comes from the quest's row and from the names in the NPC and item tables, while the
 * count in brackets comes from the progress records in MyCharacterInfo. The main quest and the
 * scenario each have a record of their own there, and the second test sets both by hand before it
 * asks for any text.
 */
#include "items/data/ItemTable.h"
#include "quests/quest/QuestTable.h"
#include "quests/scenario/ScenarioTables.h"
#include "quests/window/QuestUI.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/TableText.h"
#include "world/actor/NPCTable.h"
#include "world/player/MyCharacterInfo.h"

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

    // The changes go to a copy, so the row in the table stays as it was loaded.
    QuestTableData row = hunt;
    // With NpcTID at 0 there is no name to put after "Defeat ", and the whole goal becomes empty
    // instead of ending in a bare verb.
    row.NpcTID = 0;
    EXPECT_EQ(QuestUI::GetQuestGoalText(&row), "");
    row.ClearType = kMissionClearType_Progress;
    EXPECT_EQ(QuestUI::GetQuestGoalText(&row), hunt.Name);
    row.ClearType = kMissionClearType_Quest_ItemPickUp;
    row.Info = "Gather three reeds";
    EXPECT_EQ(QuestUI::GetQuestGoalText(&row), "Gather three reeds");
    // Info still holds the reeds text here, so the empty result shows that this clear type does
    // not fall back on it.
    row.ClearType = kMissionClearType_LevelUp;
    EXPECT_EQ(QuestUI::GetQuestGoalText(&row), "");
    EXPECT_EQ(QuestUI::GetQuestGoalText(nullptr), "");
}

TEST_F(QuestGoals, AnItemUseGoalCountsFromTheRecordOfItsOwnLine) {
    constexpr const char* kUse = "NextID='-1' ClearType='kMissionClearType_ItemUse' ItemTID='10101' ActionCount='5'";
    ASSERT_TRUE(LoadRows("QuestTable", {fmt::format("ID='301' {}", kUse), fmt::format("ID='302' {}", kUse)}));
    ASSERT_TRUE(LoadRows("ScenarioQuestTable", {fmt::format("ID='301' GroupID='101' {}", kUse)}));
    const std::string potion = ItemTable::GetProperty(10101)->Name;
    MyCharacterInfo& me = *MyCharacterInfo::Instance;
    // Both records name quest 301 but hold different counts, 1 and 3. A goal that read the other
    // line's record would show the wrong number.
    me._questInfo = {301, kQuestState_Progress, 1};
    me._scenarioQuestInfo = {301, kQuestState_Progress, 3};

    struct Case {
        const QuestTableData* row;
        std::string goal;
    };
    // Quest 302 is not the one in the record, so its count does not come from there: it reads as
    // finished, 5/5.
    const Case cases[] = {
        {QuestTable::GetProperty(301), "Use " + potion + " (1/5)"},
        {ScenarioQuestTable::GetProperty(301), "Use " + potion + " (3/5)"},
        {QuestTable::GetProperty(302), "Use " + potion + " (5/5)"},
    };
    for (const Case& c : cases) EXPECT_EQ(QuestUI::GetQuestGoalText(c.row), c.goal);
    EXPECT_EQ(QuestUI::Instance->GetCurrentScenarioProgressInfoString(), "Use " + potion + " (3/5)");
    // The record's count stays at 3, yet a rewarded quest shows the full 5/5: here the state
    // outweighs the count.
    me._scenarioQuestInfo.questState = kQuestState_GotReward;
    EXPECT_EQ(QuestUI::Instance->GetCurrentScenarioProgressInfoString(), "Use " + potion + " (5/5)");
}

}  // namespace
}  // namespace vosk::test
