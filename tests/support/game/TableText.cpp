/*
 * Builds table files from bare attribute rows, with the element names taken from the catalogue,
 * and loads them into the client's tables.
 */
#include "tests/support/game/TableText.h"

#include "foundation/tables/TableCatalog.h"
#include "foundation/tables/TableSet.h"

namespace vosk::test {

std::string TableText(std::string_view table, const std::vector<std::string>& rows) {
    const auto file = std::ranges::find(TableCatalog::All(), table, &TableFile::name);
    if (file == TableCatalog::All().end()) throw std::invalid_argument(fmt::format("no table is named {}", table));
    std::string text = fmt::format("<{}><{}>\n", file->root, file->list);
    // With a row element named Item, "ID='1'" becomes <Item ID='1'/>; the attributes go in
    // unescaped, so they must already be valid XML.
    for (const std::string& row : rows) text += fmt::format("<{} {}/>\n", file->row, row);
    return text + fmt::format("</{}></{}>", file->list, file->root);
}

bool LoadRows(std::string_view table, std::initializer_list<std::string> rows) {
    return TableCatalog::Load(TableSet::Client(), table, TableText(table, rows));
}

}  // namespace vosk::test
