#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// A castle. Ids run 1, 2, 3 in table order.
struct SiegeTableData : BaseProperty {
    /// The length of the declaration window before the start, as a whole number of seconds.
    std::string SiegeStartTime_Declar;
    std::string SiegeStartTime_DefenseEnter;
    std::string SiegeStartTime_OffensiveEnter;
    std::string SiegeEndTime;
    std::string SiegeStartData;
    int32_t SiegeNextStartInterval = 0;
    std::string ToolTip;
    int32_t GuildCount_Maximum = 0;
    int32_t GuildLevel_Min = 0;
    int32_t DeclarCost_GuildPoint = 0;
    int32_t TeleportGroupID_Defense = 0;
    int32_t TeleportGroupID_Offensive = 0;
    int32_t WorldMapTID = 0;
    std::string List_ImgRes;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, SiegeStartTime_Declar, SiegeStartTime_DefenseEnter, SiegeStartTime_OffensiveEnter,
                     SiegeEndTime, ToolTip, GuildCount_Maximum, GuildLevel_Min, DeclarCost_GuildPoint,
                     TeleportGroupID_Defense, TeleportGroupID_Offensive, WorldMapTID, List_ImgRes);
        columns.Add("SiegeStartDate", SiegeStartData);
        columns.Add("NextSiegeStartInterval", SiegeNextStartInterval);
    }
};

struct SiegeTable : Table<SiegeTableData> {
    static const Row* GetDatasByGrpID(int32_t id) { return GetProperty(id); }

    /// -1 for a map without a castle.
    static int32_t GetTableIDByMapID(int32_t mapID) {
        const Row* castle = FirstWith(&Row::WorldMapTID, mapID);
        return castle ? castle->ID : -1;
    }
};

/// The buff for holding a castle through a range of consecutive wins; `ID` is the step shown.
struct SiegeBuffTableData : BaseProperty {
    int32_t ContinuityWinCount_Start = 0;
    int32_t ContinuityWinCount_End = 0;
    int32_t BuffTID = 0;
    int16_t IsLast = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, ContinuityWinCount_Start, ContinuityWinCount_End, BuffTID, IsLast);
    }
};

struct SiegeBuffTable : Table<SiegeBuffTableData> {
    static const Row* GetDatasByGrpID(int32_t id) { return GetProperty(id); }
};

}  // namespace vosk
