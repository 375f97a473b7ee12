/*
 * Maps the achievement table's columns to fields, then packs the numbered reward columns into two
 * parallel lists.
 */
#include "quests/achievements/AchievementTable.h"

namespace vosk {

void AchievementTableData::Describe(Columns& columns) {
    VOSK_COLUMNS(columns, NextID, GroupID, Title, Text, Info, Count, ActionTableID_1, ActionTableID_2);
    columns.Add("MissionClearType", missionClearType);
    columns.AddNumbered("ItemTID_{}", _itemTIDs);
    columns.AddNumbered("ItemCount_{}", _itemCounts);
}

void AchievementTableData::Finish(const TableSet&) {
    for (size_t i = 0; i < _itemTIDs.size(); ++i) {
        // A pair needs both an item and a count, which keeps the lists aligned: items {5, 0, 7}
        // with counts {1, 3, 2} give {5, 7} and {1, 2}.
        if (_itemTIDs[i] <= 0 || _itemCounts[i] <= 0) continue;
        ItemTIDList.push_back(_itemTIDs[i]);
        ItemCountList.push_back(_itemCounts[i]);
    }
}

}  // namespace vosk
