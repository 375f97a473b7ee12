#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "quests/steps/QuestProgressTable.h"
#include "quests/steps/QuestProgressUI.h"

namespace vosk {

VOSK_FEATURE(quests_steps) {
    registry.Add<QuestProgressUI>();
    DeclareTable<QuestProgressTableData>(registry, {.file = "QuestProgressTable", .after = "QuestTable"});
}

}  // namespace vosk
