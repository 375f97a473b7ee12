#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "trade/goods/ShopTables.h"
#include "trade/goods/ShopUI.h"

namespace vosk {

VOSK_FEATURE(trade_goods) {
    registry.Add<ShopUI>();
    DeclareTable<ShopItemData>(registry, {.file = "ShopItemTable", .row = "ShopItemData", .after = "GuildRaidTable"});
    DeclareTable<ShopMainTapTableData>(registry, {.file = "ShopMainTapTable", .after = "GuildHouseTable"});
    DeclareTable<ShopSubTapTableData>(registry, {.file = "ShopSubTapTable", .after = "ShopMainTapTable"});
    DeclareTable<ShopPackageTableData>(
        registry, {.file = "ShopPackageTable", .row = "ShopPackageData", .after = "ShopSubTapTable"});
}

}  // namespace vosk
