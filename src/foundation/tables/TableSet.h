#pragma once

#include <memory>
#include <vector>

#include "foundation/tables/RowSet.h"

namespace vosk {

/// One `RowSet` for each row type. The client has one set, behind `Table<T>`; a server or a tool makes its own and
/// fills it through `TableCatalog.h`.
class TableSet {
public:
    static TableSet& Client();

    /// A table that was never filled is an empty one.
    template <class Row>
    const RowSet<Row>& Get() const {
        return Rows<Row>();
    }

    template <class Row>
    RowSet<Row>& Edit() {
        return Rows<Row>();
    }

private:
    static size_t NewSlot();

    template <class Row>
    RowSet<Row>& Rows() const {
        static const size_t slot = NewSlot();
        if (slot >= _tables.size()) _tables.resize(slot + 1);
        if (!_tables[slot]) _tables[slot].reset(new RowSet<Row>);
        return static_cast<RowSet<Row>&>(*_tables[slot]);
    }

    mutable std::vector<std::unique_ptr<RowIndex>> _tables;
};

}  // namespace vosk
