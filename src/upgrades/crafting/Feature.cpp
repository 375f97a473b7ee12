#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "upgrades/crafting/ItemCreateTables.h"
#include "upgrades/crafting/ItemCreateUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_crafting) {
    registry.Add<ItemCreateUI>();
    DeclareTable<ItemCreateMainTabTableData>(registry, {.file = "ItemCreateMainTabTable", .after = "ShopItemTable"});
    DeclareTable<ItemCreateSubTabTableData>(registry,
                                            {.file = "ItemCreateSubTabTable", .after = "ItemCreateMainTabTable"});
    DeclareTable<ItemCreateTableData>(registry, {.file = "ItemCreateTable", .after = "ItemCreateSubTabTable"});
}

}  // namespace vosk
