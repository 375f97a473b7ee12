/*
 * Registers the scenario feature: its three components, its three tables and a button in the
 * extended menu that opens the window. The button points at ScenarioUI::Instance itself, so it
 * finds the window even if that is created later.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "quests/scenario/ScenarioTables.h"
#include "quests/scenario/ScenarioUI.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Scenario",
     .place = HudMenuButton::kExtendedMenu,
     .order = 80,
     .icon = "Menu_Scenario",
     .caption = "Btn_Main_Scenario",
     .label = "Label_Scenario",
     .window = &ScenarioUI::Instance,
     .closesMenu = false,
     .redDot = MenuRedDotType::kScenario},
};

}  // namespace

VOSK_FEATURE(quests_scenario) {
    registry.Add<ScenarioMiniSlotUI, ScenarioSlotUI, ScenarioUI>();
    // Each table names the one it follows, which makes a chain: quests, then progress, then
    // chapters.
    DeclareTable<ScenarioQuestTableData>(registry, {.file = "ScenarioQuestTable", .after = "WarehouseTable"});
    DeclareTable<ScenarioProgressTableData>(registry, {.file = "ScenarioProgressTable", .after = "ScenarioQuestTable"});
    DeclareTable<ScenarioChapterTableData>(registry,
                                           {.file = "ScenarioChapterTable", .after = "ScenarioProgressTable"});
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
