#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// A kind of item that can be marked for automatic deposit. A mark holds the row's `ID`, not its `ItemID`.
struct WarehouseTableData : BaseProperty {
    int32_t ItemID = 0;
    bool IsShow = false;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, ItemID, IsShow); }
};

using WarehouseTable = Table<WarehouseTableData>;

}  // namespace vosk
