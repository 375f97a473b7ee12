/*
 * Parses an enumeration's declaration text into maps from name to value and back, whose views
 * point into that text.
 */
#include "foundation/tables/NamedEnum.h"

#include "foundation/tables/Cells.h"

namespace vosk {

EnumNames::EnumNames(std::string_view members) {
    // Starts one below zero so that a first member without a value gets 0; A, B=5, C become 0, 5,
    // 6.
    int32_t value = -1;
    for (std::string_view member : SplitCell(members)) {
        const size_t equals = member.find('=');
        if (equals == std::string_view::npos) {
            ++value;
        } else if (!ParseCell(member.substr(equals + 1), value)) {
            throw std::logic_error(fmt::format("not a decimal literal: {}", member));
        }
        const std::string_view name = TrimCell(member.substr(0, equals));
        if (name.empty()) continue;
        _values[name] = value;
        // Overwrites, so the last member declared with a value names it.
        _names[value] = name;
    }
}

std::optional<int32_t> EnumNames::Find(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int32_t> MemberReader::Read(std::string_view text) {
    text = TrimCell(text);
    // Without the flag, an empty first text would equal the initial `_last` and read as 0. A
    // failed search keeps the last good member.
    if (!_hasLast || _last != text) {
        const std::optional<int32_t> value = _names->Find(text);
        if (!value) return std::nullopt;
        _last = text;
        _lastValue = *value;
        _hasLast = true;
    }
    return _lastValue;
}

std::string_view EnumNames::Name(int32_t value) const {
    const auto found = _names.find(value);
    return found == _names.end() ? std::string_view() : found->second;
}

}  // namespace vosk
