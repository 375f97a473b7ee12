#include "engine/scene/Registry.h"
#include "trade/token/NFTExchangeUI.h"

namespace vosk {

VOSK_FEATURE(trade_token) { registry.Add<NFTExchangeUI>(); }

}  // namespace vosk
