#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "quests/scenario/ScenarioTables.h"
#include "quests/scenario/ScenarioUI.h"

namespace vosk {

VOSK_FEATURE(quests_scenario) {
    registry.Add<ScenarioUI>();
    DeclareTable<ScenarioQuestTableData>(registry, {.file = "ScenarioQuestTable", .after = "WarehouseTable"});
    DeclareTable<ScenarioProgressTableData>(registry, {.file = "ScenarioProgressTable", .after = "ScenarioQuestTable"});
    DeclareTable<ScenarioChapterTableData>(registry,
                                           {.file = "ScenarioChapterTable", .after = "ScenarioProgressTable"});
}

}  // namespace vosk
