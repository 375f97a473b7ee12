#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "maps/worldmap/LocalMapUI.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "maps/worldmap/WorldMapTable.h"

namespace vosk {

VOSK_FEATURE(maps_worldmap) {
    registry.Add<LocalMapUI>();
    DeclareTable<WorldMapTableData>(registry,
                                    {.file = "WorldMapTable", .after = "BuffTable", .fetchFor = LoadWorldMapGrids});
    DeclareTable<TeleportInfoTableData>(registry, {.file = "TeleportInfoTable", .after = "ItemExchangeSubTabTable"});
}

}  // namespace vosk
