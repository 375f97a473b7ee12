#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vosk {

class TableSet;

namespace TableCatalog {
/// Gives the content of the asset at a path. The view need only last until the next call.
using Fetch = std::function<std::optional<std::string_view>(const std::string& path)>;
}  // namespace TableCatalog

/// One table file: its name, its XML element names and its row type.
struct TableFile {
    std::string name;
    std::string root;
    std::string list;
    std::string row;
    /// The table that must be loaded before this one; empty for the first.
    std::string after;
    /// False for the tables that ship in the package or come before the download.
    bool downloaded = true;

    /// The attributes that its row type reads.
    std::vector<std::string> (*attributes)() = nullptr;
    /// Throws `std::runtime_error`, leaving the table as it was.
    void (*read)(const TableFile& file, std::string_view text, TableSet& tables) = nullptr;
    /// Runs when all downloaded tables are loaded, to fetch what the rows name.
    void (*fetchFor)(TableSet& tables, const TableCatalog::Fetch& fetch) = nullptr;
};

namespace TableCatalog {

/// The files of a language folder, in the order they must be loaded.
std::span<const TableFile> Downloaded();
/// Those, then the bundle table and the two that ship in the package.
std::span<const TableFile> All();
/// Puts declared files in load order: each after the one it names, ties by name. A name that no file has, a
/// cycle or a file declared twice is an error line; such files still come, at the end.
std::vector<TableFile> Order(std::vector<TableFile> declared);

/// Replaces the rows of the named table. On any fault it logs one error and leaves the table as it was.
bool Load(TableSet& tables, std::string_view name, std::string_view text);

/// Loads every downloaded table from `folder`, and then each map's grids. What is missing or faulty is passed over.
void LoadAll(TableSet& tables, std::string_view folder, const Fetch& fetch);

}  // namespace TableCatalog

}  // namespace vosk
