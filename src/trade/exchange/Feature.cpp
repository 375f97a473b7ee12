#include "engine/scene/Registry.h"
#include "trade/exchange/ItemExchangeSellRegistUI.h"
#include "trade/exchange/ItemExchangeSellRegistWindowUI.h"
#include "trade/exchange/ItemExchangeSettlementUI.h"
#include "trade/exchange/ItemExchangeUI.h"

namespace vosk {

VOSK_FEATURE(trade_exchange) {
    registry.Add<ItemExchangeSettlementUI>();
    registry.Add<ItemExchangeSellRegistWindowUI>();
    registry.Add<ItemExchangeSellRegistUI>();
    registry.Add<ItemExchangeUI>();
}

}  // namespace vosk
