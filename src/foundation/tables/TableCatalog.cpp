/*
 * Loads table texts into a `TableSet` by looking up each file's catalog entry and calling its
 * `read`. A runtime error ends at the table it concerns, so the remaining tables still load.
 */
#include "foundation/tables/TableCatalog.h"

#include "platform/Log.h"

namespace vosk {

bool TableCatalog::Load(TableSet& tables, std::string_view name, std::string_view text) {
    try {
        const auto file = std::ranges::find(All(), name, &TableFile::name);
        if (file == All().end()) throw std::runtime_error("there is no such table");
        file->read(*file, text, tables);
        return true;
    } catch (const std::runtime_error& fault) {
        // Other exception types, such as `std::logic_error`, pass through to the caller.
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
    // A second loop, because `fetchFor` may read rows of any downloaded table, including later
    // ones.
    for (const TableFile& file : Downloaded()) {
        if (file.fetchFor) file.fetchFor(tables, fetch);
    }
}

}  // namespace vosk
