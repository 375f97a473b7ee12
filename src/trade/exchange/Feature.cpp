/*
 * Hooks the item exchange into the game: its components go into the registry, its two tab tables
 * are declared, and its button is handed to the HUD's menu in a set-up step.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "trade/exchange/ItemExchangeHistoryUI.h"
#include "trade/exchange/ItemExchangeSearchUI.h"
#include "trade/exchange/ItemExchangeSellRegistUI.h"
#include "trade/exchange/ItemExchangeSellRegistWindowUI.h"
#include "trade/exchange/ItemExchangeSettlementUI.h"
#include "trade/exchange/ItemExchangeSlotUI.h"
#include "trade/exchange/ItemExchangeTabTables.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "trade/exchange/ItmeNameSerachListUI.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

// The entry holds the address of the window's Instance, not its value, so it can be a constant
// although no window exists yet. The array has static storage and stays valid after AddHudMenus
// returns.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_ItemExchange",
     .place = HudMenuButton::kExtendedMenu,
     .order = 140,
     .icon = "Menu_Exchange",
     .caption = "Btn_Main_Exchange",
     .label = "Label_Exchange",
     .window = &ItemExchangeUI::Instance,
     .levelGate = "ItemExchange_Level_Entry",
     .refusal = "Msg_Limit_ItemExchange",
     .redDot = MenuRedDotType::kItemExchange},
};

}  // namespace

VOSK_FEATURE(trade_exchange) {
    registry.Add<ItemExchangeSlotUI, ExchangeSettlementSlotUI, ExchangeHistorySlotUI, ItemSearchListNameSlotUI>();
    registry.Add<ItemExchangeSettlementUI, ItemExchangeHistoryUI, ItemExchangeSellRegistUI, ItemExchangeSearchUI>();
    registry.Add<ItemExchangeSellRegistWindowUI, ItmeNameSerachListUI, ItemExchangeUI>();
    DeclareTable<ItemExchangeMainTabTableData>(registry,
                                               {.file = "ItemExchangeMainTabTable", .after = "ItemCollectionTable"});
    // Placed after the main tab table, which itself follows ItemCollectionTable, so a renamed
    // table must be changed in both entries.
    DeclareTable<ItemExchangeSubTabTableData>(registry,
                                              {.file = "ItemExchangeSubTabTable", .after = "ItemExchangeMainTabTable"});
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
