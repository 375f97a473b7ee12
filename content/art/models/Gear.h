#pragma once

#include "content/art/models/Palette.h"

namespace vosk::content {

// Things held in a hand: upright, facing +z, with the grip at the origin.
Shape Sword(Rgb blade = kSteel, Rgb hilt = kGold);
Shape Shield(Rgb field, Rgb trim = kGold);
Shape Bow(Rgb wood = kWood, Rgb trim = kGold);
Shape Staff(Rgb crystal, Rgb wood = kDarkWood);
Shape Spear();
Shape Club();
Shape Hammer();
Shape Book(Rgb cover);
Shape Flask(Rgb liquid);
Shape Sack(Rgb cloth);
/// Centred, pointing up.
Shape Arrow(Rgb fletching = kCrimson);

/// A pair of eyes looking along +z, the right one at `place`.
Shape Eyes(Vec3 place, float size, Rgb iris = kInk);
Shape GlowingEyes(Vec3 place, float size, Rgb color);

}  // namespace vosk::content
