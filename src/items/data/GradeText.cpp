/*
 * Wraps a text in the colour tag of its grade and the closing tag.
 */
#include "items/data/GradeText.h"

namespace vosk {

std::string InGradeColor(int grade, std::string_view text) {
    static constexpr const char* kTags[] = {"[EEEEEE]", "[79e94a]", "[639eff]", "[FF2F2F]",
                                            "[ab78ff]", "[ffd52d]", "[ff733a]"};
    // Grade 3 takes `kTags[2]`; a grade outside 1 to 7, such as 0 or 8, takes the first tag.
    return fmt::format("{0}{1}[-]", kTags[grade >= 1 && grade <= 7 ? grade - 1 : 0], text);
}

}  // namespace vosk
