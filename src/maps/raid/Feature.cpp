/*
 * Registers the raid windows and their rows, declares the raid table, and adds the HUD menu button
 * that leads to the raid window.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "maps/raid/BossRaidRewardUI.h"
#include "maps/raid/BossRaidTable.h"
#include "maps/raid/BossRaidUI.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

// The entry holds the address of the window's Instance, so this table can be constant before a
// window exists.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Raid",
     .place = HudMenuButton::kExtendedMenu,
     .order = 100,
     .icon = "Menu_Raid",
     .caption = "Btn_Main_Raid",
     .label = "Label_Raid",
     .window = &BossRaidUI::Instance,
     .closesMenu = false},
};

}  // namespace

VOSK_FEATURE(maps_raid) {
    registry.Add<BossRaidRewardSlotUI, BossRaidRewardUI, BossRaidSlotUI, BossRaidUI>();
    DeclareTable<BossRaidTableData>(registry, {.file = "BossRaidTable", .after = "EventRestoreItemSubTabTable"});
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
