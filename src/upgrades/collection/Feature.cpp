/*
 * Plugs the collection book into the client: it registers the book's component classes, declares
 * its data table to come after the item creation table, and leaves a set-up step that puts the
 * book's button into the extended menu.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "ui/hud/HudMenus.h"
#include "upgrades/collection/ItemCollection.h"
#include "upgrades/collection/ItemCollectionPreview.h"
#include "upgrades/collection/ItemCollectionSlotUI.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "upgrades/collection/ItemCollectionUI.h"

namespace vosk {

namespace {

// `window` takes the address of the `Instance` variable, not its value, so the array can be
// constant although the window itself is created later.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_ItemCollection",
     .place = HudMenuButton::kExtendedMenu,
     .order = 40,
     .icon = "Menu_Collection",
     .caption = "Btn_Main_Collection",
     .label = "Label_ItemCollection",
     .window = &ItemCollectionUI::Instance,
     .redDot = MenuRedDotType::kItemCollection},
};

}  // namespace

VOSK_FEATURE(upgrades_collection) {
    registry.Add<ItemCollectionUI, ItemCollection, ItemCollectionSlotUI, ItemCollectionItemSlotUI,
                 ItemCollectionPreview, ItemCollectionCompleteUI, ItemCollectionSearchList>();
    DeclareTable<ItemCollectionTableData>(registry, {.file = "ItemCollectionTable", .after = "ItemCreateTable"});
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
