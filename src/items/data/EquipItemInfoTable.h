/*
 * Holds the equipment values shared by a subtype, which item templates and owned items look up by
 * `ItemSubType`.
 */
#pragma once

#include "foundation/tables/Table.h"
#include "items/data/ItemEnums.h"

namespace vosk {

/// What all equipment of one subtype has in common.
struct EquipItemInfoData : BaseProperty {
    ItemSubTypeEnum ItemSubType{};
    ItemEquipSlotTypeEnum ItemEquipSlotType{};
    // `ItemTableData::Finish` copies this and `Distance` into weapon templates only.
    int32_t AttackSpeed = 0;
    int32_t Distance = 0;
    std::string ProjectileEffect;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, ItemSubType, ItemEquipSlotType, AttackSpeed, Distance, ProjectileEffect);
    }
};

struct EquipItemInfoTable : Table<EquipItemInfoData> {
    // Callers must expect null for a subtype without a row.
    static const Row* GetInfo(ItemSubTypeEnum subType) { return FirstWith(&Row::ItemSubType, subType); }
};

}  // namespace vosk
