#pragma once

#include "engine/scene/Registry.h"
#include "foundation/tables/RowReader.h"

namespace vosk {

/// How a feature declares a table file in its registration. Unless named otherwise, the rows of "X" are elements
/// "XData" in a list "XDatas" under the root "X". The packer reads these declarations from the source too, so each
/// stays one call with literal names: `DeclareTable<DoorTableData>(registry, {.file = "DoorTable", .after = ...});`
struct TableDeclaration {
    const char* file = "";
    const char* row = nullptr;
    const char* list = nullptr;
    const char* root = nullptr;
    /// The table that must be loaded before this one, because a row reads it or because the game loads them so.
    const char* after = nullptr;
    /// False for a table that is not in the language folders.
    bool downloaded = true;
    void (*fetchFor)(TableSet& tables, const TableCatalog::Fetch& fetch) = nullptr;
};

/// What the features declared, in registration order.
struct TableDeclarations {
    std::vector<TableFile> files;
};

TableFile TableFileOf(const TableDeclaration& declaration);

template <class Row>
void DeclareTable(Registry& registry, const TableDeclaration& declaration) {
    TableFile file = TableFileOf(declaration);
    file.attributes = RowReader::Attributes<Row>;
    file.read = RowReader::ReadTable<Row>;
    registry.Declared<TableDeclarations>().files.push_back(std::move(file));
}

}  // namespace vosk
