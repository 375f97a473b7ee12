/*
 * Turns layout text into the values of `Placement.h`. Names go through one lookup that maps a
 * word's position to a value, while lengths, edges and points fall back to number parsing when no
 * keyword or name applies.
 */
#include "widgets/layout/Placement.h"

#include "engine/scene/Values.h"

namespace vosk {
namespace {

// The position in `names` becomes the value, so each list must keep the order of its enum: "end"
// is fourth for `Align` and gives 3, `kEnd`. An unlisted word throws and leaves `value` as it was.
template <class E>
void ParseName(std::string_view text, E& value, std::initializer_list<std::string_view> names) {
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) {
        throw std::invalid_argument(fmt::format("'{}' is not one of {}", text, fmt::join(names, ", ")));
    }
    value = static_cast<E>(found - names.begin());
}

}  // namespace

// NaN and infinity fail the `isfinite` test, so they end as 0 just like negatives.
Length Length::Units(float units) { return {Kind::kUnits, std::isfinite(units) && units > 0 ? units : 0}; }

void ParseValue(std::string_view text, Length& value) {
    if (text == "auto") {
        value = {};
    } else if (text == "fill") {
        value = Length::Share(1);
    } else if (text.ends_with('%')) {
        // "50%" becomes a share of 0.5, and "fill" equals "100%".
        value = Length::Share(Parsed<float>(text.substr(0, text.size() - 1)) / 100);
    } else {
        value = Length::Units(Parsed<float>(text));
    }
}

void ParseValue(std::string_view text, Edges& value) {
    if (SplitValues(text, " ,").size() == 2) {
        // "4 8" gives 4 to top and bottom and 8 to right and left.
        const auto sides = Parsed<Vec2>(text);
        value = {sides.x, sides.y, sides.x, sides.y};
    } else {
        const auto sides = Parsed<Vec4>(text);
        value = {sides.x, sides.y, sides.z, sides.w};
    }
}

void ParseValue(std::string_view text, Align& value) {
    ParseName(text, value, {"auto", "start", "center", "end", "stretch"});
}

void ParseValue(std::string_view text, Justify& value) {
    ParseName(text, value, {"start", "center", "end", "between"});
}

void ParseValue(std::string_view text, Flow& value) { ParseName(text, value, {"stack", "row", "column"}); }

void ParseValue(std::string_view text, Stretch& value) { ParseName(text, value, {"none", "width", "both"}); }

Vec2 ParsePoint(std::string_view text) {
    // No name contains a digit, so one digit is enough to tell fractions from a name.
    if (text.find_first_of("0123456789") != text.npos) return Parsed<Vec2>(text);
    int index = 0;
    ParseName(text, index,
              {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    // The names form rows of three from the bottom up: "top" is 7, so column 1 and row 2 give
    // (0.5, 1).
    return Vec2(index % 3, index / 3) * 0.5f;
}

}  // namespace vosk
