/*
 * Converts the text of table cells into typed values. Single numbers go through one strict parser,
 * and lists are cut at their commas and handed to it piece by piece. `ParseCell` reports bad text
 * to its caller, whereas `NumbersOrZero` and `PositiveNumbers` replace or drop it.
 */
#include "foundation/tables/Cells.h"

#include <charconv>

namespace vosk {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    text = TrimCell(text);
    // `from_chars` takes no leading plus, so "+5" loses it here. "+-5" keeps it and therefore
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12a" fails, and so does 40000 for an `int16_t`.
    return error == std::errc() && stop == end;
}

// Visits one piece more than there are commas: "1,,2" gives three, the middle one empty, and the
// empty text gives one empty piece.
template <class Visit>
void ForEachPiece(std::string_view text, Visit visit) {
    for (size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1)) {
        visit(text.substr(0, comma));
    }
    visit(text);
}

}  // namespace

bool ParseCell(std::string_view text, int16_t& value) { return ParseNumber(text, value); }
bool ParseCell(std::string_view text, int32_t& value) { return ParseNumber(text, value); }
bool ParseCell(std::string_view text, int64_t& value) { return ParseNumber(text, value); }
// `from_chars` also accepts "inf" and "nan", which no table value may be.
bool ParseCell(std::string_view text, float& value) { return ParseNumber(text, value) && std::isfinite(value); }

bool ParseCell(std::string_view text, bool& value) {
    text = TrimCell(text);
    value = text == "true" || text == "1";
    return value || text == "false" || text == "0";
}

bool ParseCell(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseCell(std::string_view text, std::vector<int32_t>& values) {
    values.reserve(values.size() + std::ranges::count(text, ',') + 1);
    bool valid = true;
    // `&=` does not short-circuit, so pieces after a bad one are still converted; the bad one
    // stays in the list as 0.
    ForEachPiece(text, [&](std::string_view piece) { valid &= ParseCell(piece, values.emplace_back()); });
    return valid;
}

std::vector<int32_t> NumbersOrZero(std::string_view text) {
    std::vector<int32_t> numbers;
    ForEachPiece(text, [&](std::string_view piece) {
        int32_t number = 0;
        numbers.push_back(ParseCell(piece, number) ? number : 0);
    });
    return numbers;
}

std::vector<int32_t> PositiveNumbers(std::string_view text) {
    std::vector<int32_t> numbers = NumbersOrZero(text);
    // "3,-1,x,5" arrives as 3, -1, 0, 5 and leaves as 3, 5.
    std::erase_if(numbers, [](int32_t number) { return number <= 0; });
    return numbers;
}

std::vector<std::string_view> SplitCell(std::string_view text) {
    std::vector<std::string_view> pieces;
    // The pieces are untrimmed views into `text` and must not outlive its characters.
    ForEachPiece(text, [&](std::string_view piece) { pieces.push_back(piece); });
    return pieces;
}

std::string_view TrimCell(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace vosk
