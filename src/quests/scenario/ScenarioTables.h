#pragma once

#include "foundation/tables/Table.h"
#include "quests/quest/QuestTable.h"
#include "quests/steps/QuestProgressTable.h"

namespace vosk {

/// The n-th row, from 0, has the group 101 + n.
struct ScenarioChapterTableData : BaseProperty {
    int32_t GroupID = 0;
    /// The level that the chapter's quests need.
    int32_t Lv = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, GroupID, Lv); }
};

struct ScenarioChapterTable : Table<ScenarioChapterTableData> {
    static const Row* GetDataByGroupID(int32_t groupID) { return FirstWith(&Row::GroupID, groupID); }
};

/// Ids grow along the story; `GroupID` names the chapter.
struct ScenarioQuestTableData : QuestTableData {
    std::string Story;
    std::string Illust;
    /// Counted from 1.
    int32_t IllustAtlasNum = 0;

    void Describe(Columns& columns) {
        QuestTableData::Describe(columns);
        VOSK_COLUMNS(columns, Story, Illust, IllustAtlasNum);
    }
};

struct ScenarioQuestTable : Table<ScenarioQuestTableData> {
    static List GetDataByGroupID(int32_t groupID) { return AllWith(&Row::GroupID, groupID); }
    static const Row* GetDataByProgressQuestID(int32_t questID) { return GetProperty(questID); }
};

struct ScenarioProgressTableData : QuestProgressTableData {
    /// The background of a chain that starts with this step.
    std::string BackRes;
    /// Counted from 1; -1 for no background.
    int32_t BackAtlasNum = 0;

    void Describe(Columns& columns) {
        QuestProgressTableData::Describe(columns);
        VOSK_COLUMNS(columns, BackRes, BackAtlasNum);
    }
};

using ScenarioProgressTable = StepTable<ScenarioProgressTableData>;

}  // namespace vosk
