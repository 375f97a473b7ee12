#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "quests/quest/QuestLogUI.h"
#include "quests/steps/QuestProgressTable.h"
#include "quests/steps/QuestProgressUI.h"
#include "ui/shell/WindowStack.h"

namespace vosk {

VOSK_FEATURE(quests_steps) {
    registry.Add<QuestProgressUI>();
    DeclareTable<QuestProgressTableData>(registry, {.file = "QuestProgressTable", .after = "QuestTable"});
    // The progress player holds the key, unless the quest log is open over it.
    registry.AddSetUp([] {
        BackKey::Declare(BackRank::kRefusal, 30, [] {
            return BackKey::IsVisible<QuestProgressUI>() && !BackKey::IsVisible<QuestLogUI>() ? BackAnswer::kRefuse
                                                                                              : BackAnswer::kPass;
        });
    });
}

}  // namespace vosk
