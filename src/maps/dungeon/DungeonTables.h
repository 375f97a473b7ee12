#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

VOSK_ENUM(ResetCycleType, kResetCycleType_None, kResetCycleType_Daily, kResetCycleType_Weekly, kResetCycleType_Monthly);

/// The n-th row is the n-th tab of the dungeon window.
struct DungeonMainTabTableData : BaseProperty {
    int32_t MainGroup = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, MainGroup); }
};

using DungeonMainTabTable = Table<DungeonMainTabTableData>;

/// A group of dungeons that share one time allowance. Its `ID` is also that of its `DungeonTimeResetTableData`.
struct DungeonSubTabTableData : BaseProperty {
    int32_t MainGroup = 0;
    int32_t SubGroup = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, MainGroup, SubGroup); }
};

struct DungeonSubTabTable : Table<DungeonSubTabTableData> {
    static List GetDatasByMainGroup(int32_t mainGroup) { return AllWith(&Row::MainGroup, mainGroup); }
};

struct DungeonTableData : BaseProperty {
    /// The dungeon's group, and its position in it.
    int32_t DungeonTimeResetTID = 0;
    int32_t Index = 0;
    bool IsShow = false;
    std::string StartTime;
    std::string EndTime;
    /// -1 is no bound.
    int32_t EnterLevelMin = 0;
    int32_t EnterLevelMax = 0;
    int32_t CostItem_ID = 0;
    int32_t CostItem_Count = 0;
    /// The entry point, which also gives the map and the monsters.
    int32_t TeleportTID = 0;
    bool IsOpen = false;
    std::string Image_Prefabs;
    float Image_X = 0;
    float Image_Y = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, DungeonTimeResetTID, Index, IsShow, StartTime, EndTime, EnterLevelMin, EnterLevelMax,
                     CostItem_ID, CostItem_Count, TeleportTID, IsOpen, Image_Prefabs, Image_X, Image_Y);
    }
};

struct DungeonTable : Table<DungeonTableData> {
    /// The group's shown dungeons.
    static List GetDataByGroupID(int32_t groupID) {
        return All([&](const Row& row) { return row.DungeonTimeResetTID == groupID && row.IsShow; });
    }
};

/// The time rules of one group.
struct DungeonTimeResetTableData : BaseProperty {
    ResetCycleType TimeResetCycle{};
    /// In seconds: what each reset grants, and the most that charging can reach.
    int32_t TimeDefault = 0;
    int32_t MaxTime = 0;
    /// -1 is no limit.
    int32_t MaxDailyChargeCount = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, TimeResetCycle, TimeDefault, MaxTime, MaxDailyChargeCount);
    }
};

using DungeonTimeResetTable = Table<DungeonTimeResetTableData>;

}  // namespace vosk
