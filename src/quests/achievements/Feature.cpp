/*
 * Registers the two achievement components and declares their table, with SubQuestTable named as
 * the one it comes after.
 */
#include "foundation/tables/TableDeclaration.h"
#include "quests/achievements/AchievementTable.h"
#include "quests/achievements/AchievementUI.h"

namespace vosk {

VOSK_FEATURE(quests_achievements) {
    registry.Add<AchievementSlotUI, AchievementUI>();
    DeclareTable<AchievementTableData>(registry, {.file = "AchievementTable", .after = "SubQuestTable"});
}

}  // namespace vosk
