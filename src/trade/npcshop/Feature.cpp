/*
 * Registers the NPC shop's two components and declares its table, loaded from "NPCShopTable" and
 * ordered after "WorldMapTable".
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "trade/npcshop/NPCShopItemSlotUI.h"
#include "trade/npcshop/NPCShopTable.h"
#include "trade/npcshop/NPCShopUI.h"

namespace vosk {

VOSK_FEATURE(trade_npcshop) {
    registry.Add<NPCShopItemSlotUI, NPCShopUI>();
    DeclareTable<NPCShopTableData>(registry, {.file = "NPCShopTable", .after = "WorldMapTable"});
}

}  // namespace vosk
