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

template <class Field>
void Columns::AddPlain(std::string_view name, Field& field) {
    Add(name, field, [](Field& value, std::string_view text) { return ParseCell(text, value); });
}

void Columns::Add(std::string_view name, int16_t& field) { AddPlain(name, field); }
void Columns::Add(std::string_view name, int32_t& field) { AddPlain(name, field); }
void Columns::Add(std::string_view name, int64_t& field) { AddPlain(name, field); }
void Columns::Add(std::string_view name, float& field) { AddPlain(name, field); }
void Columns::Add(std::string_view name, bool& field) { AddPlain(name, field); }
void Columns::Add(std::string_view name, std::string& field) { AddPlain(name, field); }
void Columns::Add(std::string_view name, std::vector<int32_t>& field) { AddPlain(name, field); }

void Columns::AddLines(std::string_view pattern, size_t count, std::vector<std::string>& lines) {
    for (size_t number = 1; number <= count; ++number) {
        Add(Numbered(pattern, number), lines, [](std::vector<std::string>& list, std::string_view text) {
            if (!text.empty()) list.emplace_back(text);
            return true;
        });
    }
}

void Columns::AddEnum(std::string_view name, void* field, const EnumNames& names) {
    // A column mostly repeats the member of the row before, so that one is kept at hand.
    AddColumn(
        name, field,
        [&names, last = std::optional<std::string>(), lastValue = int32_t{0}](void* to, std::string_view text) mutable {
            text = TrimCell(text);
            if (last != text) {
                const std::optional<int32_t> value = names.Find(text);
                if (!value) return false;
                last = text;
                lastValue = *value;
            }
            std::memcpy(to, &lastValue, sizeof lastValue);
            return true;
        });
}

void Columns::AddColumn(std::string_view name, void* field, std::function<bool(void*, std::string_view)> set) {
    Column& column = _columns.emplace_back();
    column._name = name;
    column._offset = static_cast<char*>(field) - reinterpret_cast<char*>(&_sample);
    column._set = std::move(set);
}

const Columns::Column* Columns::Find(std::string_view name) const {
    const auto found = std::ranges::find(_columns, name, &Column::_name);
    return found == _columns.end() ? nullptr : &*found;
}

std::string Columns::Numbered(std::string_view pattern, size_t number) {
    return fmt::format(fmt::runtime(pattern), number);
}

std::string_view Columns::TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return TrimCell(name);
}

}  // namespace vosk
