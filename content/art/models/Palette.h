#pragma once

#include "content/art/kit/Shape.h"

namespace vosk::content {

// The materials that models and maps share, so that they look like one world.
constexpr Rgb kSteel = 0xc4cedc;
constexpr Rgb kIron = 0x596274;
constexpr Rgb kGold = 0xf2bf45;
constexpr Rgb kWood = 0x96643a;
constexpr Rgb kDarkWood = 0x5c3c28;
constexpr Rgb kLeather = 0x74492c;
constexpr Rgb kStone = 0xa3a09c;
constexpr Rgb kIvory = 0xeee6cf;
constexpr Rgb kSkin = 0xf7cba4;
constexpr Rgb kInk = 0x241c2c;
constexpr Rgb kCrimson = 0xc4363c;
constexpr Rgb kRoyalBlue = 0x3563c4;
constexpr Rgb kFlame = 0xff8c28;
constexpr Rgb kArcane = 0x62d8ff;

}  // namespace vosk::content
