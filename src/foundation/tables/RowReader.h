#pragma once

#include "engine/text/XmlRows.h"
#include "foundation/tables/Columns.h"
#include "foundation/tables/TableCatalog.h"
#include "foundation/tables/TableSet.h"

namespace vosk {

/// Fills rows from the text of a table file. A fault is thrown as a `std::runtime_error` that says where it is.
class RowReader {
public:
    RowReader(const TableFile& file, std::string_view text, const Columns& columns);

    size_t Count() const { return _xml.Count(); }
    /// Applies the attributes of the row at `position` in document order, then calls `finish`.
    void Read(size_t position, BaseProperty& row, const std::function<void()>& finish);

    template <class Row>
    static void ReadTable(const TableFile& file, std::string_view text, TableSet& tables) {
        Row sample;
        Columns columns(sample);
        sample.Describe(columns);

        RowReader reader(file, text, columns);
        std::vector<Row> rows;
        rows.reserve(reader.Count());
        const std::function<void()> finish = [&] { rows.back().Finish(tables); };
        for (size_t position = 0; position < reader.Count(); ++position)
            reader.Read(position, rows.emplace_back(), finish);
        tables.Edit<Row>().Assign(std::move(rows));
    }

    template <class Row>
    static std::vector<std::string> Attributes() {
        Row sample;
        Columns columns(sample);
        sample.Describe(columns);
        return NamesOf(columns);
    }

private:
    /// An attribute name that the file uses; `column` is null when the row type does not know it.
    struct Seen {
        const char* name = "";
        const Columns::Column* column = nullptr;
        /// The attribute that came after it last time. Rows mostly repeat one order, so this saves the search.
        Seen* next = nullptr;
    };

    Seen& After(Seen& previous, const char* name);
    static std::vector<std::string> NamesOf(const Columns& columns);

    XmlRows _xml;
    const Columns& _columns;
    Seen _rowStart;
    std::unordered_map<std::string_view, Seen> _seen;
};

}  // namespace vosk
