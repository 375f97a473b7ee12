/*
 * Finds the buff of a rank by the range that holds it, with one lookup shared by the level and the
 * honour ranking.
 */
#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// The buff of a range of ranks, both ends included.
struct RankBuffData : BaseProperty {
    std::string BuffIcon;
    int32_t BuffID = 0;
    int32_t StartRank = 0;
    int32_t EndRank = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, BuffIcon, BuffID, StartRank, EndRank); }
};

// The columns are the same, but separate types give each ranking its own Table.
struct RankBuffTableData : RankBuffData {};
struct HonorRankBuffTableData : RankBuffData {};

template <class Range>
struct RankRangeTable : Table<Range> {
    // With ranges 1-1 and 2-10, rank 5 gives the second row. Callers must expect null for a rank
    // outside the ranges.
    static const Range* GetData(int32_t rank) {
        return Table<Range>::First([&](const Range& row) { return row.StartRank <= rank && rank <= row.EndRank; });
    }
};

using RankBuffTable = RankRangeTable<RankBuffTableData>;
using HonorRankBuffTable = RankRangeTable<HonorRankBuffTableData>;

}  // namespace vosk
