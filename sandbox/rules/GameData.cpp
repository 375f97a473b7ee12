/*
 * Reads the tables and Places.xml of a packed site when a GameData is built and answers lookups
 * from memory after that. The constructor picks one bundle folder, unpacks two bundles into a map
 * from bare file name to text, and the table catalog then asks for its tables by path, each
 * answered out of that map.
 */
#include "sandbox/rules/GameData.h"

#include <map>

#include "engine/assets/Archive.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/tables/TableCatalog.h"

namespace vosk::sandbox {
namespace {

namespace fs = std::filesystem;

std::string AsText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

/// The site has a folder for each client version that was ever packed into it.
fs::path NewestBundles(const fs::path& site) {
    fs::path newest;
    for (const fs::directory_entry& folder : fs::directory_iterator(site / "bundles")) {
        // Directory order is unspecified, so the write time picks the folder; on a tie the first
        // one met stays.
        if (newest.empty() || folder.last_write_time() > fs::last_write_time(newest)) newest = folder.path();
    }
    return newest;
}

/// By file name, without the extension.
std::map<std::string, std::string> ReadTableFiles(const fs::path& bundles) {
    std::map<std::string, std::string> files;
    for (const char* bundle : {"xml_english.bundle", "zonedata.bundle"}) {
        const auto archive = Archive::OpenZipFile(bundles / bundle);
        for (size_t i = 0; i < archive->Names().size(); ++i) {
            // A stem found in both bundles ends up with the text from zonedata.bundle, which is
            // read second.
            files[fs::path(archive->Names()[i]).stem().string()] = AsText(archive->Read(i));
        }
    }
    return files;
}

}  // namespace

GameData::GameData(const fs::path& site) : _places(ParseXml(AsText(ReadFileBytes(site / "Places.xml")), "Places.xml")) {
    const auto files = ReadTableFiles(NewestBundles(site));
    TableCatalog::LoadAll(_tables, "", [&](const std::string& path) -> std::optional<std::string_view> {
        // Cut to the stem like the map's keys, so folder and extension do not matter.
        const auto found = files.find(fs::path(path).stem().string());
        if (found == files.end()) return std::nullopt;
        return found->second;
    });
}

int32_t GameData::Note(std::string_view name) const {
    if (const GlobalTableData* row = _tables.Get<GlobalTableData>().Find(name)) return row->Note;
    throw std::out_of_range("the global table lacks " + std::string(name));
}

std::string GameData::StringNote(std::string_view name) const {
    const GlobalTableData* row = _tables.Get<GlobalTableData>().Find(name);
    return row ? row->StringNote : std::string();
}

}  // namespace vosk::sandbox
