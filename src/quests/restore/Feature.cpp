/*
 * Registers this folder's window components, its four tables and the restore entry of the HUD's
 * left menu. Each table names the one it comes after, so the three ticket tables form a chain from
 * main tab to sub tab to cost. The menu button is handed over in a set-up callback instead of in
 * the registration itself.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "quests/restore/DeathPenaltyUI.h"
#include "quests/restore/ExpRestoreUI.h"
#include "quests/restore/RestoreEventUI.h"
#include "quests/restore/RestoreTicketTables.h"
#include "quests/restore/RestoreUI.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

// The entry holds the address of the window's Instance, not its value, so it can be built as a
// constant before any window exists.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Restore",
     .place = HudMenuButton::kLeftMenu,
     .order = 30,
     .icon = "Menu_Restore",
     .caption = "Btn_Restore",
     .label = "Label_Resurrection",
     .window = &RestoreUI::Instance,
     .redDot = MenuRedDotType::kRestore},
};

}  // namespace

VOSK_FEATURE(quests_restore) {
    registry.Add<ExpRestoreUI, ItemRestoreSlotUI>();
    registry.Add<RestoreUI>();
    registry.Add<RestoreEventSubTabUI, EventRestoreItemSlotUI, ItemRestoreMaterialSlotUI, RestoreEventUI>();
    registry.Add<DeathPenaltyUI>();
    DeclareTable<EventRestoreItemSubTabTableData>(
        registry, {.file = "EventRestoreItemSubTabTable", .after = "ItemRandomBoxClientTable"});
    DeclareTable<RestoreTicketMainTabTableData>(registry,
                                                {.file = "RestoreTicketMainTabTable", .after = "SiegeBuffTable"});
    DeclareTable<RestoreTicketSubTabTableData>(
        registry, {.file = "RestoreTicketSubTabTable", .after = "RestoreTicketMainTabTable"});
    DeclareTable<RestoreTicketCostTableData>(registry,
                                             {.file = "RestoreTicketCostTable", .after = "RestoreTicketSubTabTable"});
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
