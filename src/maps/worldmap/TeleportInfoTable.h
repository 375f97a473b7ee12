#pragma once

#include "foundation/tables/Cells.h"
#include "foundation/tables/Table.h"

namespace vosk {

/// A teleport destination.
struct TeleportInfoTableData : BaseProperty {
    int32_t GroupID = 0;
    int32_t MapID = 0;
    int32_t PosX = 0;
    int32_t PosY = 0;
    int32_t PosZ = 0;
    int32_t RandomRange = 0;
    float View_X = 0;
    float View_Y = 0;
    bool IsShowList = false;
    bool IsSpecial = false;
    bool IsPVP = false;
    /// The point's number within its group.
    int32_t SlotNumber = 0;
    /// The fee: what it is paid in, and how much.
    int32_t CostItem = 0;
    int32_t Price = 0;
    bool Stack_PC = false;
    /// 0 is no bound.
    int32_t LevelMin = 0;
    int32_t LevelMax = 0;
    /// Empty or "0" for none.
    std::string NPCIcon;
    std::string TownTip;
    std::string MonsterList;

    /// The NPC ids of the monsters around the point.
    std::vector<int32_t> GetMonsterList() const { return PositiveNumbers(MonsterList); }

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, GroupID, MapID, PosX, PosY, PosZ, RandomRange, View_X, View_Y, IsShowList, IsSpecial,
                     IsPVP, SlotNumber, CostItem, Price, Stack_PC, LevelMin, LevelMax, NPCIcon, TownTip, MonsterList);
    }
};

struct TeleportInfoTable : Table<TeleportInfoTableData> {
    static List GetTeleportListByGroupID(int32_t groupID) { return AllWith(&Row::GroupID, groupID); }
};

}  // namespace vosk
