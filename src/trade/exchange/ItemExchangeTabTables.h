/*
 * Describes the market's main tabs and the sub tabs under them, and finds sub tabs by main tab or
 * by item subtype.
 */
#pragma once

#include "foundation/tables/Table.h"
#include "items/data/ItemEnums.h"

namespace vosk {

/// Row i, from 0, names main tab i.
struct ItemExchangeMainTabTableData : BaseProperty {
    int32_t GroupID = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, GroupID); }
};

using ItemExchangeMainTabTable = Table<ItemExchangeMainTabTableData>;

struct ItemExchangeSubTabTableData : BaseProperty {
    /// The main tab, from 1.
    int32_t GroupID = 0;
    ItemSubTypeEnum ItemSubType{};

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, GroupID, ItemSubType); }
};

struct ItemExchangeSubTabTable : Table<ItemExchangeSubTabTableData> {
    // `mainGroup` counts from 1 like `GroupID`, so a tab index that starts at 0 needs 1 added.
    static List GetSubTabList(int32_t mainGroup) { return AllWith(&Row::GroupID, mainGroup); }
    // If sub tabs share a subtype, the first one found is returned.
    static const Row* GetItemSubTypeData(ItemSubTypeEnum type) { return FirstWith(&Row::ItemSubType, type); }
};

}  // namespace vosk
