#pragma once

#include "foundation/tables/Table.h"
#include "quests/quest/QuestEnums.h"

namespace vosk {

/// A mission or a guild quest.
struct SubQuestTableData : BaseProperty {
    /// For missions: 1 daily, 2 weekly, 3 monthly, 4 event.
    int32_t GroupID = 0;
    bool IsGuildQuest = false;
    MissionType missionType{};
    /// The price of clearing it at once; an id that is no item means that it cannot be.
    int32_t ImmediatelyCostItemID = 0;
    int32_t ImmediatelyCost = 0;
    std::string Text;
    std::string Info;
    MissionClearType missionClearType{};
    /// The progress needed.
    int32_t Count = 0;
    int32_t ActionTableID_1 = 0;
    int32_t ActionTableID_2 = 0;
    int32_t ActionTableID_3 = 0;
    int32_t RewardItemTableID = 0;
    int32_t RewardItemCount = 0;
    int32_t RewardGuildExp = 0;
    int32_t RewardGuildPoint = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, GroupID, IsGuildQuest, ImmediatelyCostItemID, ImmediatelyCost, Text, Info, Count,
                     ActionTableID_1, ActionTableID_2, ActionTableID_3, RewardItemTableID, RewardItemCount,
                     RewardGuildExp, RewardGuildPoint);
        columns.Add("MissionType", missionType);
        columns.Add("MissionClearType", missionClearType);
    }
};

struct SubQuestTable : Table<SubQuestTableData> {
    static List GetSubDataListByGroupID(int32_t groupID) {
        return All([&](const Row& row) { return !row.IsGuildQuest && row.GroupID == groupID; });
    }
    static List GetGuildDataListByGroupID(int32_t groupID) {
        return All([&](const Row& row) { return row.IsGuildQuest && row.GroupID == groupID; });
    }
};

}  // namespace vosk
