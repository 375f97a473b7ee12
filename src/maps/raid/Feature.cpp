#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "maps/raid/BossRaidTable.h"
#include "maps/raid/BossRaidUI.h"

namespace vosk {

VOSK_FEATURE(maps_raid) {
    registry.Add<BossRaidUI>();
    DeclareTable<BossRaidTableData>(registry, {.file = "BossRaidTable", .after = "EventRestoreItemSubTabTable"});
}

}  // namespace vosk
