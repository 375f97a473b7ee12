#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "social/ranking/RankBuffTables.h"
#include "social/ranking/RankingUI.h"

namespace vosk {

VOSK_FEATURE(social_ranking) {
    registry.Add<RankingUI>();
    DeclareTable<RankBuffTableData>(registry, {.file = "RankBuffTable", .after = "TransformTable"});
    DeclareTable<HonorRankBuffTableData>(registry, {.file = "HonorRankBuffTable", .after = "HonorLevelTable"});
}

}  // namespace vosk
