#include "companions/data/CompanionTables.h"
#include "foundation/tables/TableDeclaration.h"

namespace vosk {

VOSK_FEATURE(companions_data) {
    DeclareTable<MagicDollTableData>(registry, {.file = "MagicDollTable", .after = "LevelTable"});
    DeclareTable<TransformTableData>(registry, {.file = "TransformTable", .after = "AchievementTable"});
    DeclareTable<RetryTableData>(registry, {.file = "RetryTable", .after = "ItemEnchantCostTable"});
}

}  // namespace vosk
