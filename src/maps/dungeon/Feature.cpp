/*
 * Puts the dungeon window, its two slot components and four dungeon tables into the registry, and
 * sets up the HUD menu button that leads to the window.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "maps/dungeon/DungeonTables.h"
#include "maps/dungeon/DungeonUI.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

// Holds the address of the static reference, not the window, so the entry can be a compile-time
// constant before any window exists.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Dungeon",
     .place = HudMenuButton::kExtendedMenu,
     .order = 90,
     .icon = "Menu_Dungeon",
     .caption = "Btn_Main_Dungeon",
     .label = "Label_Dungeon",
     .window = &DungeonUI::Instance,
     .closesMenu = false},
};

}  // namespace

VOSK_FEATURE(maps_dungeon) {
    registry.Add<DungeonUI, DungeonSlotUI, DungeonMiniSlotUI>();
    DeclareTable<DungeonTableData>(registry, {.file = "DungeonTable", .after = "ItemBoxTable"});
    // Each table names the one declared above it in `.after`; a table inserted here needs the next
    // one's `.after` changed too, to keep one chain.
    DeclareTable<DungeonMainTabTableData>(registry, {.file = "DungeonMainTabTable", .after = "DungeonTable"});
    DeclareTable<DungeonTimeResetTableData>(registry,
                                            {.file = "DungeonTimeResetTable", .after = "DungeonMainTabTable"});
    DeclareTable<DungeonSubTabTableData>(registry, {.file = "DungeonSubTabTable", .after = "DungeonTimeResetTable"});
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
