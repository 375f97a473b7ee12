/*
 * Declares the item tables to the registry, each with its source file and the table that it
 * follows. The order matters where one table reads another while it is being finished, so a new
 * dependency between tables must also show in `after`.
 */
#include "foundation/tables/TableDeclaration.h"
#include "items/data/EnumTypeNameTable.h"
#include "items/data/EquipItemInfoTable.h"
#include "items/data/ItemBoxTables.h"
#include "items/data/ItemEquipSlotInfoTable.h"
#include "items/data/ItemTable.h"
#include "items/data/OptionDiscriptionTable.h"

namespace vosk {

VOSK_FEATURE(items_data) {
    DeclareTable<EquipItemInfoData>(
        registry, {.file = "EquipItemInfoTable", .row = "EquipItemInfoData", .after = "CharacterTable"});
    // Weapons copy from the equipment rows.
    DeclareTable<ItemTableData>(registry, {.file = "ItemTable", .row = "Item", .after = "EquipItemInfoTable"});
    DeclareTable<ItemEquipSlotInfoData>(
        registry, {.file = "ItemEquipSlotInfoTable", .row = "ItemEquipSlotInfoData", .after = "ItemTable"});
    // The list is named here, unlike in the other declarations.
    DeclareTable<OptionDiscription>(registry, {.file = "OptionDiscriptionTable",
                                               .row = "OptionDiscription",
                                               .list = "OptionDiscriptionDatas",
                                               .after = "NPCTable"});
    DeclareTable<EnumTypeName>(registry,
                               {.file = "EnumTypeNameTable", .row = "EnumTypeName", .after = "OptionDiscriptionTable"});
    // No row name is given for this table and the next, so the declaration's default stands.
    DeclareTable<ItemRandomBoxClientTableData>(
        registry, {.file = "ItemRandomBoxClientTable", .after = "MagicDollCollectionTable"});
    DeclareTable<ItemBoxTableData>(registry, {.file = "ItemBoxTable", .after = "ShopPackageTable"});
}

}  // namespace vosk
