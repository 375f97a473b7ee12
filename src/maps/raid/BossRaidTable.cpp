/*
 * Maps the raid table's columns to fields and gathers the numbered mission columns into
 * MissionList.
 */
#include "maps/raid/BossRaidTable.h"

namespace vosk {

void BossRaidTableData::Describe(Columns& columns) {
    VOSK_COLUMNS(columns, NPCTableID, LevelMin, LevelMax, Time_Spawn, Time_Prepare, Time_Out, TeleportInfoTID,
                 RewardItemID_Repeat, RewardItemCount_Repeat, Image_Src, Icon_ID, Effect_Src, Info,
                 MissionCount_ResetCostID, MissionCount_ResetCostCount);
    columns.AddNumbered("MissionCount_{}", _missionCounts);
    columns.AddNumbered("MissionItemID_{}", _itemIDs);
    columns.AddNumbered("MissionItemCount_{}", _itemCounts);
}

void BossRaidTableData::Finish(const TableSet&) {
    // The same index in the three arrays makes up one mission, and a count of 0 or less leaves it
    // out: counts of 5, 0 and 20 give missions with the ids 1 and 3.
    for (int32_t i = 0; i < std::ssize(_missionCounts); ++i) {
        if (_missionCounts[i] > 0) MissionList.push_back({i + 1, _missionCounts[i], _itemIDs[i], _itemCounts[i]});
    }
}

}  // namespace vosk
