/*
 * Converts layout text to typed values and throws `std::invalid_argument`, quoting the text, when
 * it does not fit. The scalar overloads require the whole text to be consumed. Vectors are split
 * by `SplitValues` and hand each piece back to the float overload, so its checks hold for every
 * component.
 */
#include "engine/scene/Values.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace vosk {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("'{}' is not {}", text, expected));
}

// Trailing characters fail, as do a leading blank or '+', which `from_chars` does not skip. `base`
// is a pack because the floating-point overload takes no base.
template <class Number, class... Base>
bool ReadWhole(std::string_view text, Number& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

// "0x1f" gives 31. Only a lower-case prefix at the very start selects hexadecimal, and a number
// outside the range of `Int` is refused.
template <class Int>
void ParseInteger(std::string_view text, Int& value) {
    if (!(text.starts_with("0x") ? ReadWhole(text.substr(2), value, 16) : ReadWhole(text, value))) {
        Refuse(text, "a whole number");
    }
}

template <class Vector>
void ParseVector(std::string_view text, Vector& value) {
    const std::vector<std::string_view> pieces = SplitValues(text, " ,");
    const int count = static_cast<int>(pieces.size());
    if (count != 1 && count != Vector::length()) Refuse(text, fmt::format("{} numbers", Vector::length()));
    // With one piece, `i % 1` is 0 each time, so "2" fills a vector with 2s. Empty text has no
    // pieces and was refused above, so `count` is not zero here.
    for (int i = 0; i < Vector::length(); ++i) ParseValue(pieces[i % count], value[i]);
}

}  // namespace

void ParseValue(std::string_view text, bool& value) {
    value = text == "true" || text == "1";
    if (!value && text != "false" && text != "0") Refuse(text, "true or false");
}

void ParseValue(std::string_view text, int& value) { ParseInteger(text, value); }
void ParseValue(std::string_view text, uint32_t& value) { ParseInteger(text, value); }
void ParseValue(std::string_view text, int64_t& value) { ParseInteger(text, value); }

void ParseValue(std::string_view text, float& value) {
    // `from_chars` accepts "inf" and "nan", hence the extra check.
    if (!ReadWhole(text, value) || !std::isfinite(value)) Refuse(text, "a number");
}

void ParseValue(std::string_view text, std::string& value) { value = text; }
void ParseValue(std::string_view text, Vec2& value) { ParseVector(text, value); }
void ParseValue(std::string_view text, Vec3& value) { ParseVector(text, value); }
void ParseValue(std::string_view text, Vec4& value) { ParseVector(text, value); }

void ParseValue(std::string_view text, Color& value) {
    const std::string_view digits = text.substr(text.starts_with('#'));
    uint32_t number = 0;
    if ((digits.size() != 6 && digits.size() != 8) || !ReadWhole(digits, number, 16)) Refuse(text, "a colour");
    // Six digits get an opaque alpha: "ff8000" becomes 0xff8000ff.
    value = Color::FromRgba(digits.size() == 6 ? number << 8 | 0xff : number);
}

// The pieces are views into `text`, which must outlive them. Splitting " a ;; b" at ";" gives "a"
// and "b". Only spaces are trimmed, not tabs.
std::vector<std::string_view> SplitValues(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (const size_t first = piece.find_first_not_of(' '); first != piece.npos) {
            pieces.push_back(piece.substr(first, piece.find_last_not_of(' ') - first + 1));
        }
        start = end + 1;
    }
    return pieces;
}

}  // namespace vosk
