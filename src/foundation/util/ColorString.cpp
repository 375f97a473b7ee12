/*
 * Looks up a grade's colour by offset, as a markup tag or a `Color`, with a default for grades out
 * of range.
 */
#include "foundation/util/ColorString.h"

namespace vosk {

std::string ColorString::GetItemGradeColor(int grade) {
    constexpr const char* kFromGradeTwo[] = {"[79e94a]", "[639eff]", "[FF2F2F]", "[ab78ff]", "[ffd52d]", "[ff733a]"};
    return grade >= 2 && grade <= 7 ? kFromGradeTwo[grade - 2] : "[EEEEEE]";
}

Color ColorString::GetColorGrade(int grade) {
    return grade >= 1 && grade <= std::ssize(GradeColor) ? GradeColor[grade - 1] : White;
}

}  // namespace vosk
