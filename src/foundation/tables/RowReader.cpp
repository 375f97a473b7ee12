#include "foundation/tables/RowReader.h"

namespace vosk {

RowReader::RowReader(const TableFile& file, std::string_view text, const Columns& columns)
    : _xml(text, file.root.c_str(), file.list.c_str(), file.row.c_str()), _columns(columns) {}

void RowReader::Read(size_t position, BaseProperty& row, const std::function<void()>& finish) {
    try {
        Seen* seen = &_rowStart;
        for (const auto& [name, value] : _xml.Attributes(position)) {
            seen = &After(*seen, name);
            if (seen->column && !seen->column->Set(row, value)) throw BadCell(name, value);
        }
        finish();
    } catch (const BadCell& fault) {
        throw std::runtime_error(fmt::format("row {} (ID {}): {}", position + 1, row.ID, fault.what()));
    }
}

RowReader::Seen& RowReader::After(Seen& previous, const char* name) {
    if (!previous.next || std::strcmp(previous.next->name, name) != 0) {
        const auto [entry, isNew] = _seen.try_emplace(name);
        if (isNew) entry->second = {name, _columns.Find(name)};
        previous.next = &entry->second;
    }
    return *previous.next;
}

std::vector<std::string> RowReader::NamesOf(const Columns& columns) {
    std::vector<std::string> names;
    for (const Columns::Column& column : columns.All()) names.push_back(column.Name());
    return names;
}

}  // namespace vosk
