#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "upgrades/enchant/EnchantTables.h"
#include "upgrades/enchant/ItemEnchantResultUI.h"
#include "upgrades/enchant/ItemEnchantUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_enchant) {
    registry.Add<ItemEnchantUI>();
    registry.Add<ItemEnchantResultUI>();
    DeclareTable<AttributeDamageTableData>(registry, {.file = "AttributeDamageTable", .after = "LoadingTipTable"});
    DeclareTable<ItemEnchantCostTableData>(registry, {.file = "ItemEnchantCostTable", .after = "GemRankUpTable"});
}

}  // namespace vosk
