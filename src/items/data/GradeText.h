#pragma once

#include <string>
#include <string_view>

namespace vosk {

/// The text in the colour markup of an item grade.
std::string InGradeColor(int grade, std::string_view text);

}  // namespace vosk
