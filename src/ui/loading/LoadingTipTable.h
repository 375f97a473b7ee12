#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// `Name` is the tip.
struct LoadingTipTableData : BaseProperty {
    /// A scenario background atlas, counted from 1, and the sprite in it.
    int32_t BackAtlas = 0;
    std::string BackRes;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, BackRes);
        columns.Add("Backatlas", BackAtlas);
    }
};

using LoadingTipTable = Table<LoadingTipTableData>;

}  // namespace vosk
