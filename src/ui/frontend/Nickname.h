#pragma once

#include <string_view>

namespace vosk {

/// In UTF-16 units.
inline constexpr size_t kMaxNicknameLength = 8;

/// Whether a character may bear this name. If not, a pop-up says why.
bool CheckNickname(std::string_view nickname);

}  // namespace vosk
