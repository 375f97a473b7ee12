/*
 * Ties ranges of honour to levels with their drop and absorption rates and the price of a reset,
 * and finds the level for a given honour.
 */
#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

struct HonorLevelTableData : BaseProperty {
    int32_t Level = 0;
    /// Both ends are included.
    int32_t Honor_Min = 0;
    int32_t Honor_Max = 0;
    int32_t PK_Per_DropRate_Enemy = 0;
    int32_t PK_Per_DropRate_None = 0;
    /// In percent.
    int32_t DefaultDropRate = 0;
    int32_t HonorAbsorptionRate = 0;
    /// The price of resetting the drop penalty.
    int32_t Reset_CostItemTID = 0;
    int32_t Reset_CostItemCount = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, Level, Honor_Min, Honor_Max, PK_Per_DropRate_Enemy, PK_Per_DropRate_None, DefaultDropRate,
                     HonorAbsorptionRate, Reset_CostItemTID, Reset_CostItemCount);
    }
};

struct HonorLevelTable : Table<HonorLevelTableData> {
    static const Row* GetHonorLevelFromExp(int64_t honor) {
        // With a range of 100 to 199, both 100 and 199 match and 200 does not. Honour outside the
        // ranges has no row, so callers test for null.
        return First([&](const Row& row) { return row.Honor_Min <= honor && honor <= row.Honor_Max; });
    }
};

}  // namespace vosk
