/*
 * Registers the sell window under the feature name trade_sellshop.
 */
#include "engine/scene/Registry.h"
#include "trade/sellshop/SellShopUI.h"

namespace vosk {

VOSK_FEATURE(trade_sellshop) { registry.Add<SellShopUI>(); }

}  // namespace vosk
