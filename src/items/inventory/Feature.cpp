#include "engine/scene/Registry.h"
#include "items/inventory/InventoryUI.h"
#include "items/inventory/ItemInven.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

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

}  // namespace

VOSK_FEATURE(items_inventory) {
    registry.Add<ItemInven, InventoryUI>();
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
