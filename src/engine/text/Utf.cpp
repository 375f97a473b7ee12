/*
 * Converts UTF-8 to and from UTF-16, UTF-32 and named encodings, and offers text helpers that
 * respect character boundaries. The Unicode loops here read through `NextCodePoint`, which
 * replaces bad sequences and always advances, and the two `ToUtf8` overloads write through
 * `AppendUtf8`. ICU supplies the case mapping, the collation and the converters. The one state
 * kept between calls is the collator in `CompareText`.
 */
#include "engine/text/Utf.h"

#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <charconv>

namespace vosk {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsAscii(std::string_view text) {
    // The parameter is unsigned because a signed `char` would make bytes from 0x80 up negative,
    // and they would pass as ASCII.
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

icu::UnicodeString ToIcu(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

std::string FromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

// Moves the 26 letters that start at `from` to those that start at `to`: 'C' is 67 - 65 + 97 = 99,
// 'c'. Other bytes stay as they are.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    return result;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
    // `from_chars` takes no plus sign, so one is removed: " +42 " is read as "42". "+-5" keeps its
    // plus and is thereby refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12px" gives nothing. "inf" and "nan", which
    // `from_chars` accepts for floating point, are refused as well.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

icu::LocalUConverterPointer OpenConverter(const std::string& encoding) {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUConverterPointer converter(ucnv_open(encoding.c_str(), &status));
    if (U_FAILURE(status)) throw std::invalid_argument("Unknown text encoding " + encoding);
    // Characters that the target encoding lacks are written as a question mark.
    ucnv_setSubstString(converter.getAlias(), u"?", 1, &status);
    return converter;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& offset) {
    UChar32 codePoint;
    U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), offset, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    // The append macro below checks nothing, so surrogates and values beyond Unicode must be
    // replaced first.
    if (codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint)) codePoint = kReplacement;
    char bytes[U8_MAX_LENGTH];
    size_t count = 0;
    U8_APPEND_UNSAFE(bytes, count, codePoint);
    text.append(bytes, count);
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    // The byte count is enough room: one to three bytes become one unit, four bytes become two.
    result.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = NextCodePoint(text, offset);
        if (U_IS_BMP(codePoint)) {
            result += static_cast<char16_t>(codePoint);
        } else {
            // Beyond the basic plane a character takes a surrogate pair: U+1F600 becomes D83D
            // DE00.
            result += {U16_LEAD(codePoint), U16_TRAIL(codePoint)};
        }
    }
    return result;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    for (size_t offset = 0; offset < text.size();) result += NextCodePoint(text, offset);
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (size_t offset = 0; offset < text.size();) {
        char32_t codePoint;
        // A surrogate without its partner is read as U+FFFD.
        U16_NEXT_OR_FFFD(text, offset, text.size(), codePoint);
        AppendUtf8(result, codePoint);
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (char32_t codePoint : text) AppendUtf8(result, codePoint);
    return result;
}

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t offset = 0; offset < text.size();) units += U16_LENGTH(NextCodePoint(text, offset));
    return units;
}

std::string TruncateUtf16(std::string_view text, size_t units) {
    size_t end = 0;
    // `end` follows `offset` only after a character that fitted, since the break skips the loop's
    // last step. For "a" and U+1F600 with 2 units, the second character brings `used` to 3 and
    // just "a" remains.
    for (size_t offset = 0, used = 0; offset < text.size(); end = offset) {
        used += U16_LENGTH(NextCodePoint(text, offset));
        if (used > units) break;
    }
    return std::string(text.substr(0, end));
}

std::string ToLower(std::string_view text) {
    // The root locale keeps the result independent of the user's language. Outside ASCII the
    // length in bytes may change.
    return IsAscii(text) ? ShiftLetters(text, 'A', 'a') : FromIcu(ToIcu(text).toLower(icu::Locale::getRoot()));
}

std::string ToUpper(std::string_view text) {
    return IsAscii(text) ? ShiftLetters(text, 'a', 'A') : FromIcu(ToIcu(text).toUpper(icu::Locale::getRoot()));
}

// Goes through the whole text by character, noting where the first one that is not white space
// starts and where the last one ends. Blank text never sets `first` and gives an empty string.
std::string Trim(std::string_view text) {
    size_t first = text.npos, end = 0;
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        if (u_isUWhiteSpace(static_cast<UChar32>(NextCodePoint(text, offset)))) continue;
        first = std::min(first, start);
        end = offset;
    }
    return first == text.npos ? "" : std::string(text.substr(first, end - first));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.emplace_back(text.substr(0, end));
    // What follows the last separator is a part too, so "a,,b" gives three parts and an empty text
    // gives one empty part.
    parts.emplace_back(text);
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    return fmt::to_string(fmt::join(parts, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search resumes behind each match and never looks at inserted text: replacing "aa" by "b"
    // in "aaa" gives "ba". An empty `from` leaves the text unchanged.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

int CompareText(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    // Created on the first call and shared by all later ones. Without a collator the order falls
    // back to comparing bytes.
    static const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    return collator ? collator->compareUTF8(a, b, status) : a.compare(b);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string EncodeText(std::string_view text, const std::string& encoding) {
    const auto converter = OpenConverter(encoding);
    const icu::UnicodeString source = ToIcu(text);
    std::string bytes(UCNV_GET_MAX_BYTES_FOR_STRING(source.length(), ucnv_getMaxCharSize(converter.getAlias())), 0);
    UErrorCode status = U_ZERO_ERROR;
    // The buffer was sized for the worst case of the encoding; it now shrinks to the bytes really
    // written.
    bytes.resize(source.extract(bytes.data(), static_cast<int32_t>(bytes.size()), converter.getAlias(), status));
    return bytes;
}

std::string DecodeText(std::string_view bytes, const std::string& encoding) {
    UErrorCode status = U_ZERO_ERROR;
    // The temporary converter lives until the end of the full expression, long enough for the
    // constructor that uses it.
    return FromIcu({bytes.data(), static_cast<int32_t>(bytes.size()), OpenConverter(encoding).getAlias(), status});
}

}  // namespace vosk
