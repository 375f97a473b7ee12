#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "social/pvp/HonorLevelTable.h"
#include "social/pvp/PVPContentsUI.h"
#include "social/pvp/PVPRankingFameUI.h"

namespace vosk {

VOSK_FEATURE(social_pvp) {
    registry.Add<PVPRankingFameUI>();
    registry.Add<PVPContentsUI>();
    DeclareTable<HonorLevelTableData>(registry, {.file = "HonorLevelTable", .after = "BossRaidTable"});
}

}  // namespace vosk
