/*
 * Holds the fixed table of text styles and finds one by its name. The entries live as long as the
 * program, so a label can keep a pointer to its style.
 */
#include "widgets/LabelStyle.h"

namespace vosk {
namespace {

constexpr Color kParchment = Color::FromRgba(0xE6E0D2FF);
constexpr Color kBright = Color::FromRgba(0xFFF9ECFF);
constexpr Color kDim = Color::FromRgba(0x9CA3B4FF);
constexpr Color kGold = Color::FromRgba(0xF0D490FF);

// An entry that leaves out effect and alignment gets no effect and left alignment. "body" must
// stay, since the constructor of `Label` looks it up.
constexpr LabelStyle kStyles[] = {
    {"body", 18, Typeface::kSans, kParchment},
    {"small", 15, Typeface::kSans, kParchment},
    {"hint", 15, Typeface::kSans, kDim},
    {"dim", 18, Typeface::kSans, kDim},
    {"strong", 18, Typeface::kBold, kBright},
    {"value", 18, Typeface::kBold, kGold},
    {"good", 18, Typeface::kSans, Color::FromRgba(0xA6E87BFF)},
    {"bad", 18, Typeface::kSans, Color::FromRgba(0xFF7468FF)},
    {"heading", 20, Typeface::kSerif, kGold, TextEffect::kShadow},
    {"title", 26, Typeface::kSerif, kGold, TextEffect::kShadow},
    {"display", 44, Typeface::kSerif, kGold, TextEffect::kOutline, TextAlign::kCenter},
    {"button", 18, Typeface::kBold, kBright, TextEffect::kShadow, TextAlign::kCenter},
    {"tab", 18, Typeface::kBold, kParchment, TextEffect::kShadow, TextAlign::kCenter},
    {"hud", 16, Typeface::kBold, kBright, TextEffect::kOutline},
    {"count", 14, Typeface::kBold, kBright, TextEffect::kOutline, TextAlign::kRight},
};

}  // namespace

// Compares names exactly, in table order, so the first of two equal names would win. An unknown
// name throws instead of falling back to a default.
const LabelStyle& LabelStyle::Named(std::string_view name) {
    for (const LabelStyle& style : kStyles) {
        if (style.name == name) return style;
    }
    throw std::invalid_argument(fmt::format("There is no label style \"{}\"", name));
}

}  // namespace vosk
