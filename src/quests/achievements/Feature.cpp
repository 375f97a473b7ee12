#include "foundation/tables/TableDeclaration.h"
#include "quests/achievements/AchievementTable.h"

namespace vosk {

VOSK_FEATURE(quests_achievements) {
    DeclareTable<AchievementTableData>(registry, {.file = "AchievementTable", .after = "SubQuestTable"});
}

}  // namespace vosk
