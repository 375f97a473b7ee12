/*
 * Registers the components of the world map and the local map and declares the two tables behind
 * them: the maps, with LoadWorldMapGrids as that table's fetchFor, and the teleport points.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "maps/worldmap/LocalMapUI.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "maps/worldmap/WorldMapTable.h"
#include "maps/worldmap/WorldMapUI.h"

namespace vosk {

VOSK_FEATURE(maps_worldmap) {
    registry.Add<LocalMapSlotUI, LocalMapUI, TeleportPointUI, WorldMapLabelUI, WorldMapSlotUI, WorldMapUI>();
    DeclareTable<WorldMapTableData>(registry,
                                    {.file = "WorldMapTable", .after = "BuffTable", .fetchFor = LoadWorldMapGrids});
    DeclareTable<TeleportInfoTableData>(registry, {.file = "TeleportInfoTable", .after = "ItemExchangeSubTabTable"});
}

}  // namespace vosk
