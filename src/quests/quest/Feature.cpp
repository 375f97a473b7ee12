#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "quests/quest/PopupMission.h"
#include "quests/quest/QuestAcceptUI.h"
#include "quests/quest/QuestLogUI.h"
#include "quests/quest/QuestRewardUI.h"
#include "quests/quest/QuestTable.h"
#include "quests/quest/SubQuestTable.h"

namespace vosk {

VOSK_FEATURE(quests_quest) {
    registry.Add<PopupMission, QuestAcceptUI, QuestLogUI, QuestRewardUI>();
    DeclareTable<QuestTableData>(registry, {.file = "QuestTable", .after = "TeleportInfoTable"});
    DeclareTable<SubQuestTableData>(registry, {.file = "SubQuestTable", .after = "QuestProgressTable"});
}

}  // namespace vosk
