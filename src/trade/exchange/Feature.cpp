#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "trade/exchange/ItemExchangeSellRegistUI.h"
#include "trade/exchange/ItemExchangeSellRegistWindowUI.h"
#include "trade/exchange/ItemExchangeSettlementUI.h"
#include "trade/exchange/ItemExchangeTabTables.h"
#include "trade/exchange/ItemExchangeUI.h"

namespace vosk {

VOSK_FEATURE(trade_exchange) {
    registry.Add<ItemExchangeSettlementUI>();
    registry.Add<ItemExchangeSellRegistWindowUI>();
    registry.Add<ItemExchangeSellRegistUI>();
    registry.Add<ItemExchangeUI>();
    DeclareTable<ItemExchangeMainTabTableData>(registry,
                                               {.file = "ItemExchangeMainTabTable", .after = "ItemCollectionTable"});
    DeclareTable<ItemExchangeSubTabTableData>(registry,
                                              {.file = "ItemExchangeSubTabTable", .after = "ItemExchangeMainTabTable"});
}

}  // namespace vosk
