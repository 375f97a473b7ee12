#pragma once

#include <optional>
#include <string>

namespace vosk {

/// A cool-down as the skill windows show it: a duration from one second on, else seconds with their decimals.
/// Nothing for a negative length.
std::optional<std::string> DelayText(int32_t milliseconds);

}  // namespace vosk
