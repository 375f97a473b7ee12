/*
 * Describes one row of the raid table: the raid window looks it up by raid ID and reads its boss,
 * name and lowest guild level, while Describe lists the columns by field name.
 */
#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

struct GuildRaidTableData : BaseProperty {
    std::string BossName;
    int32_t BossNPCTID = 0;
    int32_t GuildLevel_Min = 0;
    int32_t Gen_Count = 0;
    float Gen_X = 0;
    float Gen_Z = 0;
    int32_t RunningTime_Min = 0;
    int32_t WorldMapTID = 0;
    float Pos_X = 0;
    float Pos_Y = 0;
    float Pos_Z = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, BossName, BossNPCTID, GuildLevel_Min, Gen_Count, Gen_X, Gen_Z, RunningTime_Min,
                     WorldMapTID, Pos_X, Pos_Y, Pos_Z);
    }
};

using GuildRaidTable = Table<GuildRaidTableData>;

}  // namespace vosk
