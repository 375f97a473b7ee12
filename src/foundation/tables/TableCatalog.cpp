#include "foundation/tables/TableCatalog.h"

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

bool TableCatalog::Load(TableSet& tables, std::string_view name, std::string_view text) {
    try {
        const auto file = std::ranges::find(All(), name, &TableFile::name);
        if (file == All().end()) throw std::runtime_error("there is no such table");
        file->read(*file, text, tables);
        return true;
    } catch (const std::runtime_error& fault) {
        Debug::LogError("{}: {}", name, fault.what());
        return false;
    }
}

void TableCatalog::LoadAll(TableSet& tables, std::string_view folder, const Fetch& fetch) {
    for (const TableFile& file : Downloaded()) {
        const std::string path = std::string(folder) + file.name;
        Debug::Log("Xml Load Start : {}", path);
        if (const auto text = fetch(path)) {
            Load(tables, file.name, *text);
            Debug::Log("filename : {}", path);
        } else {
            Debug::LogWarning("Table not found: {}", path);
        }
    }
    for (WorldMapTableData& map : tables.Edit<WorldMapTableData>().MutableRows()) LoadGrids(map, fetch);
}

}  // namespace vosk
