#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vosk {

class TableSet;

/// One table file: its name, its XML element names and its row type.
struct TableFile {
    std::string name;
    std::string root;
    std::string list;
    std::string row;

    /// The attributes that its row type reads.
    std::vector<std::string> (*attributes)();
    /// Throws `std::runtime_error`, leaving the table as it was.
    void (*read)(const TableFile& file, std::string_view text, TableSet& tables);
};

namespace TableCatalog {

/// The files of a language folder, in the order they must be loaded.
std::span<const TableFile> Downloaded();
/// Those, then the bundle table and the two that ship in the package.
std::span<const TableFile> All();

/// Replaces the rows of the named table. On any fault it logs one error and leaves the table as it was.
bool Load(TableSet& tables, std::string_view name, std::string_view text);

/// Gives the content of the asset at a path. The view need only last until the next call.
using Fetch = std::function<std::optional<std::string_view>(const std::string& path)>;

/// Loads every downloaded table from `folder`, and then each map's grids. What is missing or faulty is passed over.
void LoadAll(TableSet& tables, std::string_view folder, const Fetch& fetch);

}  // namespace TableCatalog

}  // namespace vosk
