#pragma once

#include <string_view>

#include "engine/Math.h"
#include "engine/text/Font.h"

namespace vosk {

enum class TextEffect { kNone, kShadow, kOutline };
enum class TextAlign { kLeft, kCenter, kRight };

struct LabelStyle {
    std::string_view name;
    float fontSize;
    Typeface typeface;
    Color color;
    TextEffect effect = TextEffect::kNone;
    TextAlign align = TextAlign::kLeft;

    /// Throws for a name that the theme lacks.
    static const LabelStyle& Named(std::string_view name);
};

}  // namespace vosk
