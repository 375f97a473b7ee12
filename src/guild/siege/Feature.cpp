#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "guild/siege/PopupSiegeTeleportMap.h"
#include "guild/siege/SiegeTables.h"
#include "guild/siege/SiegeUI.h"

namespace vosk {

VOSK_FEATURE(guild_siege) {
    registry.Add<PopupSiegeTeleportMap>();
    registry.Add<SiegeUI>();
    DeclareTable<SiegeTableData>(registry, {.file = "SiegeTable", .after = "EventRewardTable"});
    DeclareTable<SiegeBuffTableData>(registry, {.file = "SiegeBuffTable", .after = "SiegeTable"});
}

}  // namespace vosk
