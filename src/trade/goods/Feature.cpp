/*
 * Registers the goods shop with the engine: its components, its four tables and the HUD menu
 * button for the shop window.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "trade/goods/ShopBuyMessageBoxUI.h"
#include "trade/goods/ShopSlot.h"
#include "trade/goods/ShopTables.h"
#include "trade/goods/ShopUI.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

// The entry holds the address of ShopUI::Instance, not its value, because the window does not
// exist yet when this constant is built.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Shop",
     .place = HudMenuButton::kMenuRow,
     .order = 10,
     .icon = "Menu_Shop",
     .caption = "Btn_Main_Shop",
     .label = "Label_ItemShop",
     .window = &ShopUI::Instance},
};

}  // namespace

VOSK_FEATURE(trade_goods) {
    registry.Add<ShopBuyMessageBoxUI, ShopSlot, ShopUI>();
    DeclareTable<ShopItemData>(
        registry, {.file = "ShopItemTable", .row = "ShopItemData", .list = "ShopItemDatas", .after = "GuildRaidTable"});
    // The after names chain the shop's own tables: main tabs, then sub tabs, then packages.
    DeclareTable<ShopMainTapTableData>(registry, {.file = "ShopMainTapTable", .after = "GuildHouseTable"});
    DeclareTable<ShopSubTapTableData>(registry, {.file = "ShopSubTapTable", .after = "ShopMainTapTable"});
    DeclareTable<ShopPackageTableData>(
        registry,
        {.file = "ShopPackageTable", .row = "ShopPackageData", .list = "ShopPackageDatas", .after = "ShopSubTapTable"});
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
