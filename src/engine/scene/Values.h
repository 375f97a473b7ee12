#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"

namespace vosk {

// The text forms of layout values. Each throws std::invalid_argument for a text that does not convert.
// Another type becomes usable as a field by overloading `ParseValue` beside it.

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, uint32_t& value);
void ParseValue(std::string_view text, int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
/// Numbers apart by blanks or commas; a single number stands for all.
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Vec4& value);
/// "rrggbb" or "rrggbbaa", with or without a leading '#'.
void ParseValue(std::string_view text, Color& value);

/// An enumeration is written as its number, unless it is declared with `ClassInfo::Enum`.
template <class E>
    requires std::is_enum_v<E>
void ParseValue(std::string_view text, E& value) {
    int number = 0;
    ParseValue(text, number);
    value = static_cast<E>(number);
}

/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> SplitValues(std::string_view text, std::string_view separators);

/// Elements apart by semicolons.
template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view piece : SplitValues(text, ";")) ParseValue(piece, values.emplace_back());
}

template <class T>
T Parsed(std::string_view text) {
    T value{};
    ParseValue(text, value);
    return value;
}

}  // namespace vosk
