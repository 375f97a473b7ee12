/*
 * Registers the components of the grace window, declares its three tables and adds the menu button
 * that opens it.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "ui/hud/HudMenus.h"
#include "upgrades/grace/GracePhaseUI.h"
#include "upgrades/grace/GraceTables.h"
#include "upgrades/grace/GraceUI.h"

namespace vosk {

namespace {

// The window is given as the address of its Instance, because the window itself does not exist yet
// when this constant is built.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Grace",
     .place = HudMenuButton::kExtendedMenu,
     .order = 60,
     .icon = "Menu_Grace",
     .caption = "Btn_Main_Grace",
     .label = "Label_Grace",
     .window = &GraceUI::Instance,
     .levelGate = "GraceLevel",
     .refusal = "Grace_Notice"},
};

}  // namespace

VOSK_FEATURE(upgrades_grace) {
    registry.Add<GraceUI, GraceInfoSlotUI, GracePhaseUI, GracePhaseSlotUI, GraceOptionSlotUI>();
    // The `after` names form a chain, so a table inserted here must also be named by the one that
    // follows it.
    DeclareTable<GraceMainTableData>(registry, {.file = "GraceMainTable", .after = "RestoreTicketCostTable"});
    DeclareTable<GraceTableData>(registry, {.file = "GraceTable", .after = "GraceMainTable"});
    DeclareTable<GracePercentTableData>(registry, {.file = "GracePercentTable", .after = "GraceTable"});
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
