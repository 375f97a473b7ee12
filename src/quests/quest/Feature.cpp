/*
 * Registers the quest windows and two quest tables, and sets two back key rules: one closes a
 * visible mission pop-up, the other holds the key while the acceptance window is visible.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "quests/quest/PopupMission.h"
#include "quests/quest/QuestAcceptUI.h"
#include "quests/quest/QuestLogUI.h"
#include "quests/quest/QuestRewardUI.h"
#include "quests/quest/QuestTable.h"
#include "quests/quest/SubQuestTable.h"
#include "ui/shell/WindowStack.h"

namespace vosk {

VOSK_FEATURE(quests_quest) {
    registry.Add<PopupMission, QuestAcceptUI, QuestLogUI, QuestRewardUI>();
    DeclareTable<QuestTableData>(registry, {.file = "QuestTable", .after = "TeleportInfoTable"});
    // Placed after QuestProgressTable, so its position does not depend directly on the QuestTable
    // entry above.
    DeclareTable<SubQuestTableData>(registry, {.file = "SubQuestTable", .after = "QuestProgressTable"});
    registry.AddSetUp([] {
        BackKey::Declare(BackRank::kPopUp, 30, BackKey::CloseWhenVisible<PopupMission>);
        // The acceptance window waits for an answer: the back key does not offer to leave meanwhile.
        BackKey::Declare(BackRank::kNothingOpen, 10,
                         [] { return BackKey::IsVisible<QuestAcceptUI>() ? BackAnswer::kKeep : BackAnswer::kPass; });
    });
}

}  // namespace vosk
