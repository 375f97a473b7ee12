#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

inline constexpr int kMax_Grace_LevelUp_MaterialCount = 3;

/// A grace group, in display order.
struct GraceMainTableData : BaseProperty {
    int32_t GroupID = 0;
    std::string Name_Prefix;
    std::string Icon;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, GroupID, Name_Prefix, Icon); }
};

struct GraceMainTable : Table<GraceMainTableData> {
    static List SubTabList(int32_t mainGroup) { return AllWith(&Row::GroupID, mainGroup); }
};

/// What a step and a rate offer both carry.
struct GraceStepData : BaseProperty {
    int32_t GroupID = 0;
    int32_t Chapter = 0;
    int32_t Step = 0;
    /// The neighbouring steps of the group, or offers of the step; -1 at either end.
    int32_t NextID = 0;
    int32_t PrevID = 0;

    bool IsAt(int32_t group, int32_t chapter, int32_t step) const {
        return GroupID == group && Chapter == chapter && Step == step;
    }

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, GroupID, Chapter, Step, NextID, PrevID); }
};

/// One step of a group; `ID` is the grace TID.
struct GraceTableData : GraceStepData {
    int32_t MinRate = 0;
    int32_t BuffTID = 0;

    void Describe(Columns& columns) {
        GraceStepData::Describe(columns);
        VOSK_COLUMNS(columns, MinRate, BuffTID);
    }
};

struct GraceTable : Table<GraceTableData> {
    static List SubTabList(int32_t mainGroup) { return AllWith(&Row::GroupID, mainGroup); }
    static List GetChapterList(int32_t mainGroup, int32_t chapter) {
        return All([&](const Row& row) { return row.GroupID == mainGroup && row.Chapter == chapter; });
    }
    static const Row* GetDatabyChapterStep(int32_t mainGroup, int32_t chapter, int32_t step) {
        return First([&](const Row& row) { return row.IsAt(mainGroup, chapter, step); });
    }
};

/// One success rate on offer for leaving a step, with its price.
struct GracePercentTableData : GraceStepData {
    template <class T>
    using PerMaterial = std::array<T, kMax_Grace_LevelUp_MaterialCount>;

    /// In tenths of a percent.
    int32_t Rate = 0;
    int32_t CostItemTID_1 = 0;
    int32_t CostItemCount_1 = 0;
    /// The alternatives, of which an attempt takes one; an id of -1 is none.
    PerMaterial<int32_t> MaterialItemID{};
    PerMaterial<std::string> MaterialItemName;
    PerMaterial<int32_t> MaterialItemCount{};

    void Describe(Columns& columns) {
        GraceStepData::Describe(columns);
        VOSK_COLUMNS(columns, Rate, CostItemTID_1, CostItemCount_1);
        columns.AddNumbered("MaterialItemID_{:02}", MaterialItemID);
        columns.AddNumbered("MaterialItemName_{:02}", MaterialItemName);
        columns.AddNumbered("MaterialCount_{:02}", MaterialItemCount);
    }
};

struct GracePercentTable : Table<GracePercentTableData> {
    static List SubTabList(int32_t mainGroup) { return AllWith(&Row::GroupID, mainGroup); }
    static List GetRateListbyStep(int32_t mainGroup, int32_t chapter, int32_t step) {
        return All([&](const Row& row) { return row.IsAt(mainGroup, chapter, step); });
    }
};

}  // namespace vosk
