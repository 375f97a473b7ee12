/*
 * Registers the auto buy panel and its row component.
 */
#include "engine/scene/Registry.h"
#include "trade/autobuy/NPCShopAutoBuyUI.h"

namespace vosk {

VOSK_FEATURE(trade_autobuy) { registry.Add<NPCAutoPurchaseSlotUI, NPCShopAutoBuyUI>(); }

}  // namespace vosk
