#pragma once

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/tables/BaseProperty.h"

namespace vosk {

/// Finds rows by id and by name. Of several rows with one key, the first wins.
class RowIndex {
public:
    virtual ~RowIndex() = default;

    /// Writes every row's id and name, then their count, as normal log lines.
    void Log() const;
    /// Taken anew each time the rows are replaced, from a count that no other index and no later run repeats.
    uint64_t Stamp() const { return _stamp; }

protected:
    void Index(std::vector<const BaseProperty*> rows);
    /// The row's position, or -1.
    int32_t Position(int32_t id) const;
    int32_t Position(std::string_view name) const;

private:
    struct Slot {
        int32_t id = 0;
        int32_t position = -1;
    };
    size_t SlotOf(int32_t id) const;

    static uint64_t NextStamp();

    std::vector<const BaseProperty*> _rows;
    uint64_t _stamp = NextStamp();
    /// Open addressing; the size is a power of two, and at least half of the slots are free.
    std::vector<Slot> _byId;
    /// Built by the first lookup: most tables are never asked by name.
    mutable std::unordered_map<std::string_view, int32_t> _byName;
};

/// The rows of one table, in file order. A row stays valid for as long as the set lives, also once it is replaced.
template <class Row>
class RowSet final : public RowIndex {
public:
    RowSet() = default;
    RowSet(const RowSet&) = delete;
    RowSet& operator=(const RowSet&) = delete;

    std::span<const Row> Rows() const { return _rows; }
    /// For completing rows after loading. Ids and names must stay as they are.
    std::span<Row> MutableRows() { return _rows; }

    const Row* Find(int32_t id) const { return At(Position(id)); }
    const Row* Find(std::string_view name) const { return At(Position(name)); }

    template <class Predicate>
    const Row* First(Predicate matches) const {
        for (const Row& row : _rows) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    template <class Predicate>
    std::vector<const Row*> All(Predicate matches) const {
        std::vector<const Row*> found;
        for (const Row& row : _rows) {
            if (matches(row)) found.push_back(&row);
        }
        return found;
    }

    void Assign(std::vector<Row> rows) {
        _rows = _generations.emplace_back(std::move(rows));
        std::vector<const BaseProperty*> bases;
        bases.reserve(_rows.size());
        for (const Row& row : _rows) bases.push_back(&row);
        Index(std::move(bases));
    }

private:
    const Row* At(int32_t position) const { return position < 0 ? nullptr : &_rows[position]; }

    std::span<Row> _rows;
    std::vector<std::vector<Row>> _generations;
};

}  // namespace vosk
