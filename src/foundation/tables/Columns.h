#pragma once

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/BaseProperty.h"
#include "foundation/tables/NamedEnum.h"

namespace vosk {

/// Thrown while a row is read; the table then keeps its earlier rows.
struct BadCell : std::runtime_error {
    BadCell(std::string_view attribute, std::string_view text);
};

/// The XML attributes of a row type. They are declared once, on a sample row, and then fill any row of that type.
class Columns {
public:
    class Column {
    public:
        const std::string& Name() const { return _name; }
        /// False when the text does not convert.
        bool Set(BaseProperty& row, std::string_view text) const;

    private:
        friend class Columns;
        /// The plain fields are converted in place; only a setter of a row type's own goes through `_set`.
        enum class Kind : uint8_t { kInt16, kInt32, kInt64, kFloat, kBool, kText, kNumbers, kMember, kOwn };

        std::string _name;
        ptrdiff_t _offset = 0;
        Kind _kind = Kind::kOwn;
        /// The enumeration of a `kMember` column, whose value fills a 32-bit field.
        mutable std::optional<MemberReader> _members;
        std::function<bool(void* field, std::string_view text)> _set;
    };

    /// Starts with the attributes that every row has. Each field given to `Add` is a member of `sample`.
    explicit Columns(BaseProperty& sample);

    void Add(std::string_view name, int16_t& field);
    void Add(std::string_view name, int32_t& field);
    void Add(std::string_view name, int64_t& field);
    void Add(std::string_view name, float& field);
    void Add(std::string_view name, bool& field);
    void Add(std::string_view name, std::string& field);
    void Add(std::string_view name, std::vector<int32_t>& field);

    template <NamedEnum Enum>
    void Add(std::string_view name, Enum& field) {
        AddEnum(name, &field, NamesOf(field));
    }

    /// An attribute with a setter of its own: `bool set(Field&, std::string_view text)`.
    template <class Field, class Setter>
    void Add(std::string_view name, Field& field, Setter set) {
        AddColumn(name, &field, [set](void* to, std::string_view text) { return set(*static_cast<Field*>(to), text); });
    }

    /// One attribute per element, numbered from 1: `pattern` is like "Option_{}" or "RefundItemID_{:02}".
    template <class Field, size_t N>
    void AddNumbered(std::string_view pattern, std::array<Field, N>& fields) {
        for (size_t i = 0; i < N; ++i) Add(Numbered(pattern, i + 1), fields[i]);
    }

    /// Calls `start` before each row's attributes are read, for what a row type keeps aside while it reads one row.
    void AtRowStart(std::function<void()> start);
    void StartRow() const {
        for (const auto& start : _rowStarts) start();
    }

    /// `count` numbered attributes; each that is not empty is appended to `lines`.
    void AddLines(std::string_view pattern, size_t count, std::vector<std::string>& lines);

    /// The work of `VOSK_COLUMNS`.
    template <class... Fields>
    void AddEach(std::string_view names, Fields&... fields) {
        (Add(TakeName(names), fields), ...);
    }

    const Column* Find(std::string_view name) const;
    const std::vector<Column>& All() const { return _columns; }

    static std::string Numbered(std::string_view pattern, size_t number);

private:
    void AddEnum(std::string_view name, void* field, const EnumNames& names);
    Column& AddColumn(std::string_view name, void* field, Column::Kind kind);
    void AddColumn(std::string_view name, void* field, std::function<bool(void*, std::string_view)> set);
    static std::string_view TakeName(std::string_view& names);

    BaseProperty& _sample;
    std::vector<Column> _columns;
    std::vector<std::function<void()>> _rowStarts;
};

/// Adds the fields whose attributes carry the fields' own names.
#define VOSK_COLUMNS(columns, ...) (columns).AddEach(#__VA_ARGS__, __VA_ARGS__)

}  // namespace vosk
