/*
 * Hooks crafting into the game by registering its scene components, declaring its three tables and
 * adding its button to the extended HUD menu.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "ui/hud/HudMenus.h"
#include "upgrades/crafting/HammerSceneManager.h"
#include "upgrades/crafting/ItemCreateResultUI.h"
#include "upgrades/crafting/ItemCreateTables.h"
#include "upgrades/crafting/ItemCreateUI.h"

namespace vosk {

namespace {

// Holds the address of the window's Instance, not its value, so the entry can be a compile-time
// constant although the window is created later.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_ItemCreate",
     .place = HudMenuButton::kExtendedMenu,
     .order = 30,
     .icon = "Menu_Craft",
     .caption = "Btn_Main_Create",
     .label = "Label_ItemCreate",
     .window = &ItemCreateUI::Instance},
};

}  // namespace

VOSK_FEATURE(upgrades_crafting) {
    registry.Add<ItemCreateUI, ItemCreateSubTabUI, ItemCreateListSlotUI, ItemCreateMaterialSlotUI, ItemCreateResultUI,
                 ItemCreateSlotUI, ItemCreateFailedReturnUI, ItemFailedReturnSlotUI, ItemCreateResultSlotUI,
                 PopupFailedReturnWindowUI, HammerSceneManager>();
    // The tables form a chain through `after`: main tabs follow the shop items, sub tabs follow
    // main tabs, and recipes follow sub tabs.
    DeclareTable<ItemCreateMainTabTableData>(registry, {.file = "ItemCreateMainTabTable", .after = "ShopItemTable"});
    DeclareTable<ItemCreateSubTabTableData>(registry,
                                            {.file = "ItemCreateSubTabTable", .after = "ItemCreateMainTabTable"});
    DeclareTable<ItemCreateTableData>(registry, {.file = "ItemCreateTable", .after = "ItemCreateSubTabTable"});
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
