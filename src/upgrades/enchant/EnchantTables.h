#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

/// Found by a template's `EnchantTID`.
struct ItemEnchantCostTableData : BaseProperty {
    int32_t CostItemId_1 = 0;
    int32_t CostItemCount_1 = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, CostItemId_1, CostItemCount_1); }
};

using ItemEnchantCostTable = Table<ItemEnchantCostTableData>;

/// The extra damage of an item grade at an attribute enchant level.
struct AttributeDamageTableData : BaseProperty {
    int32_t Grade = 0;
    int32_t Enchant = 0;
    int32_t Damage = 0;

    void Describe(Columns& columns) { VOSK_COLUMNS(columns, Grade, Enchant, Damage); }
};

struct AttributeDamageTable : Table<AttributeDamageTableData> {
    static const Row* GetAttributeDamage(int32_t grade, int32_t enchant) {
        return First([&](const Row& row) { return row.Grade == grade && row.Enchant == enchant; });
    }
};

}  // namespace vosk
