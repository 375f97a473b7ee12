/*
 * Fills the placeholders of a pattern with arguments printed as text. FormatList scans the pattern
 * and hands the inside of a placeholder to Fill, which picks the argument, has FormatArg::ToString
 * print it and pads the outcome. A finite number becomes a Decimal, ReadStyle turns its pattern
 * into a NumberStyle, and Print rounds and lays out the digits by it. Rounding works on decimal
 * characters, so nothing after FromReal depends on binary fractions.
 */
#include "engine/text/Format.h"

#include "engine/text/Dates.h"
#include "engine/text/Utf.h"

namespace vosk {
namespace {

// A float arrives widened to double: 0.1f at 15 digits would show as 0.100000001490116, while 7
// digits give 0.1 again.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMaxWidth = 999;

/// A number as decimal digits, so that 2.675 rounds as it reads and not as it is stored.
struct Decimal {
    bool negative = false;
    std::string whole;  ///< without leading zeros, so empty below 1
    std::string fraction;

    // Needs a finite value. Scientific notation puts every part at a known index: 2.675 at 15
    // digits is "2.67500000000000e+00", so the exponent starts at 17 and `point`, the number of
    // digits before the decimal point, is 1.
    static Decimal FromReal(double value, int significant) {
        const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        std::string digits = text.substr(0, 1) + text.substr(2, significant - 1);
        const int point = *ParseInt(text.substr(significant + 2)) + 1;
        // 0.05 has the exponent -2, so `point` is -1 and one zero goes before the digits.
        if (point <= 0) return {value < 0, "", std::string(-point, '0') + digits};
        if (point > significant) digits.resize(point, '0');
        return {value < 0, value == 0 ? "" : digits.substr(0, point), digits.substr(point)};
    }

    // Looks only at the first digit dropped, then carries leftwards out of the fraction into the
    // whole: 9.995 at two places turns into "00" and "0", and the carry left over makes the whole
    // "10".
    void Round(size_t places) {
        if (fraction.size() <= places) return;
        bool carry = fraction[places] >= '5';
        fraction.resize(places);
        for (std::string* part : {&fraction, &whole}) {
            for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) whole.insert(0, "1");
    }
};

struct NumberStyle {
    size_t minWhole = 1, minFraction = 0, maxFraction = std::string::npos;
    bool grouped = false;
    std::string_view prefix, suffix;
};

NumberStyle ReadPicture(std::string_view picture) {
    const size_t first = picture.find_first_of("0#.");
    if (first == picture.npos) return {};
    const size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view digits = picture.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
    // Digits are required from the first `0` on, commas not counted: "#,##0" needs one, "0,000"
    // four and "#" none, so a zero prints no digit there.
    const std::string_view required = whole.substr(std::min(whole.find('0'), whole.size()));
    return {.minWhole = required.size() - std::ranges::count(required, ','),
            .minFraction = fraction.rfind('0') + 1,
            .maxFraction = fraction.size(),
            .grouped = Contains(whole, ","),
            .prefix = picture.substr(0, first),
            .suffix = picture.substr(end)};
}

NumberStyle ReadStyle(std::string_view pattern) {
    if (pattern.empty()) return {};
    const std::optional<int> count = ParseInt(pattern.substr(1));
    // A count has at most two digits, so anything longer is a picture. "000" passes, as its "00"
    // reads as a count, and reaches ReadPicture by the default case.
    if (pattern.size() > 3 || (pattern.size() > 1 && count.value_or(-1) < 0)) return ReadPicture(pattern);
    const auto places = static_cast<size_t>(count.value_or(2));
    switch (pattern[0]) {
        case 'F':
        case 'f':
            return {.minFraction = places, .maxFraction = places};
        case 'N':
        case 'n':
            return {.minFraction = places, .maxFraction = places, .grouped = true};
        case 'D':
        case 'd':
            return {.minWhole = static_cast<size_t>(std::max(count.value_or(1), 1))};
        default:
            return ReadPicture(pattern);
    }
}

std::string Print(Decimal number, const NumberStyle& style) {
    number.Round(style.maxFraction);
    auto& [negative, whole, fraction] = number;
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // The sign is settled after rounding and trimming but before padding, while zero is still two
    // empty strings: -0.004 by "F2" gives "0.00" without a minus.
    std::string result = negative && !(whole.empty() && fraction.empty()) ? "-" : "";
    if (fraction.size() < style.minFraction) fraction.resize(style.minFraction, '0');
    if (whole.size() < style.minWhole) whole.insert(0, style.minWhole - whole.size(), '0');
    result += style.prefix;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (style.grouped && i > 0 && (whole.size() - i) % 3 == 0) result += ',';
        result += whole[i];
    }
    if (!fraction.empty()) result += "." + fraction;
    return result += style.suffix;
}

/// The text of the placeholder whose inside is `body`, or nothing when it is malformed.
std::optional<std::string> Fill(std::string_view body, std::span<const FormatArg> args) {
    const std::string_view head = body.substr(0, body.find(':'));
    const size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
    if (!width || *width < -kMaxWidth || *width > kMaxWidth) return std::nullopt;

    std::string text = args[*index].ToString(body.substr(std::min(head.size() + 1, body.size())));
    if (*width == 0) return text;
    // Width counts UTF-16 units, not bytes. A longer text is never cut, and a negative width pads
    // on the right.
    const std::string padding(std::max(std::abs(*width) - static_cast<int>(Utf16Length(text)), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
    if (_kind == Kind::kText) return std::string(_text);
    if (_kind == Kind::kDate) return _date->ToString(pattern.empty() ? "yyyy-MM-dd HH:mm:ss" : pattern);
    // Integers bypass double, so all 64 bits print exactly. Zero is passed as an empty whole,
    // which Print relies on.
    if (_kind == Kind::kInteger)
        return Print({_negative, _magnitude == 0 ? "" : std::to_string(_magnitude), ""}, ReadStyle(pattern));
    if (std::isnan(_real)) return "NaN";
    if (std::isinf(_real)) return _real < 0 ? "-Infinity" : "Infinity";
    return Print(Decimal::FromReal(_real, _kind == Kind::kFloat ? kFloatDigits : kDoubleDigits), ReadStyle(pattern));
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            ++i;
        } else if (c == '{') {
            const size_t end = pattern.find_first_of("{}", i + 1);
            const bool closed = end != pattern.npos && pattern[end] == '}';
            if (const auto text = closed ? Fill(pattern.substr(i + 1, end - i - 1), args) : std::nullopt) {
                result += *text;
                i = end;
                continue;
            }
        }
        // A placeholder that can't be filled loses only its `{` here and scanning goes on right
        // behind it, so "{x {0}" still fills the inner one.
        result += c;
    }
    return result;
}

}  // namespace vosk
