#pragma once

#include "engine/text/XmlRows.h"
#include "foundation/tables/Columns.h"
#include "foundation/tables/TableCatalog.h"
#include "foundation/tables/TableSet.h"

namespace vosk {

/// Fills rows from the text of a table file. A fault is thrown as a `std::runtime_error` that says where it is.
class RowReader {
public:
    /// Where the rows of one reading go: `reserve` hears how many may come at most, `add` gives each new row, and
    /// `finish` completes the row given last.
    struct Rows {
        std::function<void(size_t count)> reserve;
        std::function<BaseProperty&()> add;
        std::function<void()> finish;
    };

    explicit RowReader(const Columns& columns) : _columns(columns) {}

    /// Reads a text of the plain form (see `PlainXmlRows`) in a single pass. False, after it may have given some rows,
    /// for any other text and for one with a value that does not convert: `ReadParsed` reads those, and tells the
    /// fault.
    bool ReadPlain(const TableFile& file, std::string_view text, const Rows& rows);
    void ReadParsed(const TableFile& file, std::string_view text, const Rows& rows);

    template <class Row>
    static void ReadTable(const TableFile& file, std::string_view text, TableSet& tables) {
        Row sample;
        Columns columns(sample);
        sample.Describe(columns);

        std::vector<Row> rows;
        const Rows sink{[&](size_t count) { rows.reserve(count); },
                        [&]() -> BaseProperty& { return rows.emplace_back(); }, [&] { rows.back().Finish(tables); }};
        RowReader reader(columns);
        if (!reader.ReadPlain(file, text, sink)) {
            rows = {};
            reader.ReadParsed(file, text, sink);
        }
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
        std::string_view name;
        const Columns::Column* column = nullptr;
        /// The attribute that came after it last time. Rows mostly repeat one order, so this saves the search.
        Seen* next = nullptr;
    };

    /// Applies the attributes of the row at `position` in document order, then finishes the row.
    void Fill(size_t position, std::span<const XmlRows::Attribute> attributes, const Rows& rows);
    Seen& After(Seen& previous, std::string_view name);
    /// Forgets the names of the text read before, whose views may have ended.
    void Restart();
    static std::vector<std::string> NamesOf(const Columns& columns);

    const Columns& _columns;
    Seen _rowStart;
    std::unordered_map<std::string_view, Seen> _seen;
};

}  // namespace vosk
