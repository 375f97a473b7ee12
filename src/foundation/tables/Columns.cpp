/*
 * Maps attribute names to the fields of a row type. Each `Add` records a field's distance from the
 * start of the sample row together with its kind, and `Column::Set` applies that distance to
 * another row and converts the text into the field found there. Enumerations and fields with their
 * own setter carry an extra reader or function. The sample serves only to measure distances, so
 * one declaration fills many rows.
 */
#include "foundation/tables/Columns.h"

#include "foundation/tables/Cells.h"

namespace vosk {

BadCell::BadCell(std::string_view attribute, std::string_view text)
    : std::runtime_error(fmt::format("attribute {} cannot be \"{}\"", attribute, text)) {}

Columns::Columns(BaseProperty& sample) : _sample(sample) {
    Add("ID", sample.ID);
    Add("Name", sample.Name);
    Add("EnglishName", sample.EnglishName);
    Add("JapaneseName", sample.JapaneseName);
    Add("ChineseName", sample.ChineseName);
}

bool Columns::Column::Set(BaseProperty& row, std::string_view text) const {
    // `row` must have the same type as the sample, because the offset and the casts below are
    // unchecked.
    void* field = reinterpret_cast<char*>(&row) + _offset;
    switch (_kind) {
        case Kind::kInt16:
            return ParseCell(text, *static_cast<int16_t*>(field));
        case Kind::kInt32:
            return ParseCell(text, *static_cast<int32_t*>(field));
        case Kind::kInt64:
            return ParseCell(text, *static_cast<int64_t*>(field));
        case Kind::kFloat:
            return ParseCell(text, *static_cast<float*>(field));
        case Kind::kBool:
            return ParseCell(text, *static_cast<bool*>(field));
        case Kind::kText:
            return ParseCell(text, *static_cast<std::string*>(field));
        case Kind::kNumbers:
            return ParseCell(text, *static_cast<std::vector<int32_t>*>(field));
        case Kind::kMember: {
            const std::optional<int32_t> value = _members->Read(text);
            // Copies the four bytes because the field's real type is an enumeration unknown here.
            // When the text names no member, the field keeps its value.
            if (value) std::memcpy(field, &*value, sizeof *value);
            return value.has_value();
        }
        case Kind::kOwn:
            return _set(field, text);
    }
    return false;
}

void Columns::Add(std::string_view name, int16_t& field) { AddColumn(name, &field, Column::Kind::kInt16); }
void Columns::Add(std::string_view name, int32_t& field) { AddColumn(name, &field, Column::Kind::kInt32); }
void Columns::Add(std::string_view name, int64_t& field) { AddColumn(name, &field, Column::Kind::kInt64); }
void Columns::Add(std::string_view name, float& field) { AddColumn(name, &field, Column::Kind::kFloat); }
void Columns::Add(std::string_view name, bool& field) { AddColumn(name, &field, Column::Kind::kBool); }
void Columns::Add(std::string_view name, std::string& field) { AddColumn(name, &field, Column::Kind::kText); }
void Columns::Add(std::string_view name, std::vector<int32_t>& field) {
    AddColumn(name, &field, Column::Kind::kNumbers);
}

void Columns::AtRowStart(std::function<void()> start) { _rowStarts.push_back(std::move(start)); }

// The numbered columns all share the one list. Texts "a", "" and "c" leave two lines, so an index
// in `lines` is not the attribute's number, and the lines stand in the order in which the columns
// are set.
void Columns::AddLines(std::string_view pattern, size_t count, std::vector<std::string>& lines) {
    for (size_t number = 1; number <= count; ++number) {
        Add(Numbered(pattern, number), lines, [](std::vector<std::string>& list, std::string_view text) {
            if (!text.empty()) list.emplace_back(text);
            return true;
        });
    }
}

// `Set` reads `_members` without a check, so a `kMember` column has to be made here.
void Columns::AddEnum(std::string_view name, void* field, const EnumNames& names) {
    AddColumn(name, field, Column::Kind::kMember)._members.emplace(names);
}

// The reference holds only until the next column is added, since the vector may then move its
// elements.
Columns::Column& Columns::AddColumn(std::string_view name, void* field, Column::Kind kind) {
    Column& column = _columns.emplace_back();
    column._name = name;
    // The field must lie inside the sample object; otherwise the offset would lead outside the
    // rows.
    column._offset = static_cast<char*>(field) - reinterpret_cast<char*>(&_sample);
    column._kind = kind;
    return column;
}

void Columns::AddColumn(std::string_view name, void* field, std::function<bool(void*, std::string_view)> set) {
    AddColumn(name, field, Column::Kind::kOwn)._set = std::move(set);
}

const Columns::Column* Columns::Find(std::string_view name) const {
    // Searches in order of declaration, so the first of two columns with the same name is found.
    const auto found = std::ranges::find(_columns, name, &Column::_name);
    return found == _columns.end() ? nullptr : &*found;
}

std::string Columns::Numbered(std::string_view pattern, size_t number) {
    // The pattern is known only at run time, hence `runtime`; a malformed one throws.
    // "RefundItemID_{:02}" with 3 gives "RefundItemID_03".
    return fmt::format(fmt::runtime(pattern), number);
}

// Cuts the first name off the list that `VOSK_COLUMNS` made from its arguments. "Note, StringNote"
// gives "Note" and leaves " StringNote", whose space is trimmed on the next call.
std::string_view Columns::TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // The last name has no comma after it, so the minimum keeps the cut within the text.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return TrimCell(name);
}

}  // namespace vosk
