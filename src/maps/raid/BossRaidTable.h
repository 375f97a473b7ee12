#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// A participation reward: taking part `MissionCount` times earns the item.
struct BossRaidRewardData {
    /// The number of its columns, from 1.
    int32_t MissionID = 0;
    int32_t MissionCount = 0;
    int32_t MissionItemID = 0;
    int32_t MissionItemCount = 0;
};

struct BossRaidTableData : BaseProperty {
    int32_t NPCTableID = 0;
    int32_t LevelMin = 0;
    int32_t LevelMax = 0;
    /// One time, or two with a comma between them.
    std::string Time_Spawn;
    int32_t Time_Prepare = 0;
    int32_t Time_Out = 0;
    int32_t TeleportInfoTID = 0;
    int32_t RewardItemID_Repeat = 0;
    int32_t RewardItemCount_Repeat = 0;
    std::string Image_Src;
    std::string Icon_ID;
    std::string Effect_Src;
    std::string Info;
    int32_t MissionCount_ResetCostID = 0;
    int32_t MissionCount_ResetCostCount = 0;
    std::vector<BossRaidRewardData> MissionList;

    void Describe(Columns& columns);
    void Finish(const TableSet&);

private:
    using MissionColumn = std::array<int32_t, 10>;
    MissionColumn _missionCounts{};
    MissionColumn _itemIDs{};
    MissionColumn _itemCounts{};
};

using BossRaidTable = Table<BossRaidTableData>;

}  // namespace vosk
