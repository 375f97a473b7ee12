#include "engine/scene/Registry.h"
#include "trade/goods/ShopUI.h"

namespace vosk {

VOSK_FEATURE(trade_goods) { registry.Add<ShopUI>(); }

}  // namespace vosk
