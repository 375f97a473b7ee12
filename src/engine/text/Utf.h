#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Strings are UTF-8. Nothing here fails on invalid input: a bad sequence counts as U+FFFD.
namespace vosk {

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

/// Decodes the character at `offset`, which must be inside `text`, and moves past it.
char32_t NextCodePoint(std::string_view text, size_t& offset);
void AppendUtf8(std::string& text, char32_t codePoint);

size_t Utf16Length(std::string_view text);
/// The longest beginning of `text` that takes at most `units` UTF-16 units. A character is never cut in two.
std::string TruncateUtf16(std::string_view text, size_t units);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// `text` without the Unicode white space at both ends.
std::string Trim(std::string_view text);
/// Always one more part than there are separators: empty parts are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// Dictionary order: negative when `a` comes first, 0 when they are equal, else positive.
int CompareText(std::string_view a, std::string_view b);

/// A decimal number with an optional sign and surrounding blanks; nothing for any other text or when out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Converts to and from a named character encoding ("euc-kr", "ascii"). Throws for an unknown name.
std::string EncodeText(std::string_view text, const std::string& encoding);
std::string DecodeText(std::string_view bytes, const std::string& encoding);

}  // namespace vosk
