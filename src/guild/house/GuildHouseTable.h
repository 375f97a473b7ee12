/*
 * Defines one row of the guild house table and its `Table` alias; `Describe` lists the fields as
 * columns.
 */
#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// Times are in seconds.
struct GuildHouseTableData : BaseProperty {
    int32_t GroupID = 0;
    int32_t GuildLimitLv = 0;
    int32_t OpenCostItemID = 0;
    int32_t OpenCostCount = 0;
    int32_t OpenTime = 0;
    int32_t ExtensionCostItemID = 0;
    int32_t ExtensionCostCount = 0;
    int32_t ExtensionTime = 0;
    int32_t RentTimeMax = 0;
    int32_t BuffID = 0;
    int32_t WorldMapTID = 0;

    // Names each field declared above, in the same order, so a new column takes both a field and
    // an entry here.
    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, GroupID, GuildLimitLv, OpenCostItemID, OpenCostCount, OpenTime, ExtensionCostItemID,
                     ExtensionCostCount, ExtensionTime, RentTimeMax, BuffID, WorldMapTID);
    }
};

using GuildHouseTable = Table<GuildHouseTableData>;

}  // namespace vosk
