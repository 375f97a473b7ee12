/*
 * Turns the XML rows of a table file into row objects through the caller's callbacks. A single
 * quick pass comes first; if it gives up, the caller drops the rows so far and runs the full
 * parser. Both share `Fill`, which learns the order of the attributes to spare searches.
 */
#include "foundation/tables/RowReader.h"

namespace vosk {

bool RowReader::ReadPlain(const TableFile& file, std::string_view text, const Rows& rows) {
    Restart();
    PlainXmlRows plain(text, file.root, file.list, file.row);
    if (!plain.Next()) return plain.Complete();
    rows.reserve(plain.Bound() + 1);
    try {
        size_t position = 0;
        do {
            Fill(position++, plain.Attributes(), rows);
        } while (plain.Next());
    } catch (const std::runtime_error&) {
        // The fault's text can be dropped here, because `ReadParsed` goes over the same text again
        // and reports it.
        return false;
    }
    return plain.Complete();
}

void RowReader::ReadParsed(const TableFile& file, std::string_view text, const Rows& rows) {
    Restart();
    XmlRows xml(text, file.root.c_str(), file.list.c_str(), file.row.c_str());
    rows.reserve(xml.Count());
    for (size_t position = 0; position < xml.Count(); ++position) Fill(position, xml.Attributes(position), rows);
}

void RowReader::Fill(size_t position, std::span<const XmlRows::Attribute> attributes, const Rows& rows) {
    BaseProperty& row = rows.add();
    try {
        _columns.StartRow();
        Seen* seen = &_rowStart;
        for (const auto& [name, value] : attributes) {
            seen = &After(*seen, name);
            // An attribute without a column is skipped, not a fault.
            if (seen->column && !seen->column->Set(row, value)) throw BadCell(name, value);
        }
        rows.finish();
    } catch (const BadCell& fault) {
        // Positions count from 0, so the first row is reported as row 1.
        throw std::runtime_error(fmt::format("row {} (ID {}): {}", position + 1, row.ID, fault.what()));
    }
}

RowReader::Seen& RowReader::After(Seen& previous, std::string_view name) {
    if (!previous.next || previous.next->name != name) {
        const auto [entry, isNew] = _seen.try_emplace(name);
        if (isNew) entry->second = {name, _columns.Find(name)};
        // The pointer survives later insertions, since an `unordered_map` does not move its
        // elements when it grows.
        previous.next = &entry->second;
    }
    return *previous.next;
}

void RowReader::Restart() {
    // `_rowStart.next` points into `_seen`, so both must be reset together.
    _rowStart = {};
    _seen.clear();
}

std::vector<std::string> RowReader::NamesOf(const Columns& columns) {
    std::vector<std::string> names;
    for (const Columns::Column& column : columns.All()) names.push_back(column.Name());
    return names;
}

}  // namespace vosk
