#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vosk::sandbox {

/// A moment as the tables write it, "yyyy-MM-dd HH:mm", read as UTC, in Unix seconds; nothing for another text.
std::optional<int64_t> UtcSeconds(const std::string& text);

}  // namespace vosk::sandbox
