/*
 * Registers the enchant window, its result panel and its row component, declares the two tables
 * they read, and sets the back key rule of the result panel. That rule is declared in a set-up
 * step, which is handed to the registry along with the rest.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "ui/shell/WindowStack.h"
#include "upgrades/enchant/EnchantTables.h"
#include "upgrades/enchant/ItemEnchantResultUI.h"
#include "upgrades/enchant/ItemEnchantSlotUI.h"
#include "upgrades/enchant/ItemEnchantUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_enchant) {
    registry.Add<ItemEnchantUI>();
    registry.Add<ItemEnchantResultUI>();
    registry.Add<ItemEnchantSlotUI>();
    DeclareTable<AttributeDamageTableData>(registry, {.file = "AttributeDamageTable", .after = "LoadingTipTable"});
    DeclareTable<ItemEnchantCostTableData>(registry, {.file = "ItemEnchantCostTable", .after = "GemRankUpTable"});
    registry.AddSetUp([] { BackKey::Declare(BackRank::kPopUp, 60, &ItemEnchantResultUI::AnswerBack); });
}

}  // namespace vosk
