#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vosk {

// A cell is the text of one attribute of one row. Each `ParseCell` tells whether the text converts; white space may
// surround a number or a flag.
bool ParseCell(std::string_view text, int16_t& value);
bool ParseCell(std::string_view text, int32_t& value);
bool ParseCell(std::string_view text, int64_t& value);
bool ParseCell(std::string_view text, float& value);
bool ParseCell(std::string_view text, bool& value);
bool ParseCell(std::string_view text, std::string& value);
/// Appends comma-separated integers. Every piece must be one, so the empty text does not convert.
bool ParseCell(std::string_view text, std::vector<int32_t>& values);

/// Comma-separated integers, with 0 for each piece that is not one.
std::vector<int32_t> NumbersOrZero(std::string_view text);
/// The pieces of a comma-separated text that are integers above 0.
std::vector<int32_t> PositiveNumbers(std::string_view text);

std::vector<std::string_view> SplitCell(std::string_view text);
std::string_view TrimCell(std::string_view text);

}  // namespace vosk
