#include "engine/scene/Registry.h"
#include "trade/npcshop/NPCShopItemSlotUI.h"
#include "trade/npcshop/NPCShopUI.h"

namespace vosk {

VOSK_FEATURE(trade_npcshop) { registry.Add<NPCShopItemSlotUI, NPCShopUI>(); }

}  // namespace vosk
