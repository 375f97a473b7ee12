#include "foundation/tables/TableSet.h"
#include "maps/worldmap/WorldMapTable.h"
#include "platform/Log.h"

namespace vosk {
namespace {

constexpr std::string_view kGridFolder = "BundleData/ZoneData/";
/// A size from a table must not decide how much is allocated. A cell past a grid's end reads as 0 anyway.
constexpr int kLargestMapSide = 2048;

void LoadGrids(WorldMapTableData& map, const TableCatalog::Fetch& fetch) {
    const std::string walkPath = fmt::format("{0}MC_{1}.bytes", kGridFolder, map.DataNum);
    Debug::Log("Xml Load Start : {}", walkPath);
    if (const auto walk = fetch(walkPath)) {
        map.MCData.assign(walk->begin(), walk->end());
    } else {
        Debug::Log("NotFound zone data ");
    }

    if (const auto zones = fetch(fmt::format("{0}MC_{1}_Z.bytes", kGridFolder, map.ID))) {
        map.ZoneData.assign(zones->begin(), zones->end());
    } else {
        map.ZoneData.assign(
            std::clamp(map.MapSize_X, 0, kLargestMapSide) * std::clamp(map.MapSize_Y, 0, kLargestMapSide), 0);
    }
}

}  // namespace

void LoadWorldMapGrids(TableSet& tables, const TableCatalog::Fetch& fetch) {
    for (WorldMapTableData& map : tables.Edit<WorldMapTableData>().MutableRows()) LoadGrids(map, fetch);
}

}  // namespace vosk
