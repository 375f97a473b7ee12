/*
 * Connects the inventory to the rest of the interface: it registers the item store and the bag
 * window, adds the bag's button to the HUD, and gives CostView the functions that tell how a
 * payment looks and how much of it is owned.
 */
#include "engine/scene/Registry.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/Currencies.h"
#include "items/data/ItemAtlas.h"
#include "items/data/ItemTable.h"
#include "items/inventory/InventoryUI.h"
#include "items/inventory/ItemInven.h"
#include "ui/hud/HudMenus.h"
#include "ui/shared/CostView.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

namespace {

// The address of Instance is stored, not its value, so the table can be constant while the window
// is created later. The name in open has to match a method that InventoryUI declares.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Inventory",
     .place = HudMenuButton::kMenuRow,
     .order = 40,
     .icon = "Menu_Inventory",
     .caption = "Guild_Exchange_Inven",
     .label = "Label_Inventory",
     .window = &InventoryUI::Instance,
     .open = "ShowToggle",
     .sound = 2,
     .hidesUnderMenu = true,
     .redDot = MenuRedDotType::kInventory},
};

CostView::Look PaymentLook(int32_t paymentTID) {
    const ItemTableData* payment = ItemTable::GetProperty(paymentTID);
    if (!payment) return {};
    return {.known = true, .atlas = GetItemSubTypePopupAtlas(*payment), .icon = payment->IconID, .name = payment->Name};
}

// Gold and rubies are counters in the character record, not entries in the item list; other
// payments are read from the first matching stack.
int64_t OwnedAmount(int32_t paymentTID) {
    if (paymentTID == kGoldTID) return MyCharacterInfo::Instance->GetGoldCount();
    if (paymentTID == kRubyTID) return MyCharacterInfo::Instance->GetRubyCount();
    const auto stack = ItemInven::Instance->GetItemInfoFromTableID(paymentTID);
    return stack ? stack->Count() : 0;
}

}  // namespace

VOSK_FEATURE(items_inventory) {
    registry.Add<ItemInven, InventoryUI>();
    registry.AddSetUp([] {
        AddHudMenus(kMenus);
        CostView::Payment.Declare(PaymentLook);
        CostView::Owned.Declare(OwnedAmount);
    });
}

}  // namespace vosk
