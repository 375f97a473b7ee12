#pragma once

#include "foundation/tables/Columns.h"
#include "foundation/tables/TableSet.h"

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

/// The order of every search by name: higher grade first, then lower id.
template <class Row>
bool ByGradeThenId(const Row* x, const Row* y) {
    return x->Grade != y->Grade ? x->Grade > y->Grade : x->ID < y->ID;
}

}  // namespace vosk
