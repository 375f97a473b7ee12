/*
 * Describes each equipment slot by its empty icon and its opening level and gold, looked up by
 * slot type.
 */
#pragma once

#include "foundation/tables/Table.h"
#include "items/data/ItemEnums.h"

namespace vosk {

struct ItemEquipSlotInfoData : BaseProperty {
    ItemEquipSlotTypeEnum EquipSlotType{};
    std::string EmptyIcon;
    int32_t OpenLevel = 0;
    int32_t NeedOpenGold = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, EmptyIcon, OpenLevel, NeedOpenGold);
        // Added by hand because the column's name differs from the field's.
        columns.Add("ItemEquipSlotType", EquipSlotType);
    }
};

struct ItemEquipSlotInfoTable : Table<ItemEquipSlotInfoData> {
    static const Row* GetPropertyFromSlotType(int32_t slotType) {
        // -1 means no slot, so it gives null without a search.
        return slotType == kEquipSlot_None ? nullptr : FirstWith(&Row::EquipSlotType, slotType);
    }
};

}  // namespace vosk
