#pragma once

#include "foundation/tables/Columns.h"
#include "foundation/tables/TableSet.h"
#include "platform/RunState.h"

namespace vosk {

/// The client's table of one row type. Rows stay valid for the whole run; a lookup that finds none gives null.
template <class T>
class Table {
public:
    using Row = T;
    using List = std::vector<const T*>;

    static const T* GetProperty(int32_t id) { return Rows().Find(id); }
    static const T* GetProperty(std::string_view name) { return Rows().Find(name); }

    /// The rows in file order, without a copy.
    static std::span<const T> TableList() { return Rows().Rows(); }
    /// The same as a new list, to filter or sort.
    static List DataList() {
        return All([](const T&) { return true; });
    }
    static int Count() { return static_cast<int>(TableList().size()); }

    static void SetDataList(std::vector<T> rows) { TableSet::Client().Edit<T>().Assign(std::move(rows)); }
    static void RemoveAll() { SetDataList({}); }
    static void Log() { Rows().Log(); }

    template <class Predicate>
    static const T* First(Predicate matches) {
        return Rows().First(matches);
    }

    template <class Predicate>
    static List All(Predicate matches) {
        return Rows().All(matches);
    }

protected:
    template <class Member, class Value>
    static const T* FirstWith(Member member, const Value& value) {
        return First([&](const T& row) { return row.*member == value; });
    }

    template <class Member, class Value>
    static List AllWith(Member member, const Value& value) {
        return All([&](const T& row) { return row.*member == value; });
    }

private:
    static const RowSet<T>& Rows() { return TableSet::Client().Get<T>(); }
};

/// A row that a caller asks for by name again and again, as in every frame; declare it at namespace scope. It looks the
/// row up once, and again only once the table has been replaced, so that it still follows a reload; an edit in place
/// shows at once.
template <class T>
class NamedRow {
public:
    explicit NamedRow(std::string name) : _name(std::move(name)) {}

    /// Null while the table has no row of that name.
    const T* Get() const {
        const RowSet<T>& rows = TableSet::Client().Get<T>();
        Found& found = *_found;
        if (found.stamp != rows.Stamp()) [[unlikely]] {
            found = {rows.Find(_name), rows.Stamp()};
        }
        return found.row;
    }

private:
    struct Found {
        const T* row = nullptr;
        /// Stamps start at 1.
        uint64_t stamp = 0;
    };

    std::string _name;
    mutable RunState<Found> _found;
};

/// The order of every search by name: higher grade first, then lower id.
template <class Row>
bool ByGradeThenId(const Row* x, const Row* y) {
    return x->Grade != y->Grade ? x->Grade > y->Grade : x->ID < y->ID;
}

}  // namespace vosk
