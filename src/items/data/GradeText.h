#pragma once

#include <string>

#include "foundation/util/ColorString.h"

namespace vosk {

/// The text in the colour markup of an item grade.
inline std::string InGradeColor(int grade, const std::string& text) {
    return ColorString::GetItemGradeColor(grade) + text + "[-]";
}

}  // namespace vosk
