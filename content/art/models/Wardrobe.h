#pragma once

#include "content/art/models/Gear.h"
#include "content/art/models/Rigs.h"

namespace vosk::content {

struct Outfit {
    Rgb shirt, sleeves, trousers;
    Rgb boots = kLeather;
    Rgb hands = kSkin;
    float girth = 1;
};

/// A dressed biped that still needs a head.
Figure Body(Style style, const Outfit& outfit);

// Pieces for the bone "head".
constexpr Vec3 kHeadCentre{0, 0.28f, 0.01f};
Shape Face(Rgb iris = kInk, Rgb skin = kSkin);
Shape Hair(Rgb color);
Shape Beard(Rgb color, float length);
Shape PointedEars(Rgb skin, float length);
Shape PointedHat(Rgb felt, Rgb band);
Shape Helmet(Rgb metal, Rgb trim);
Shape Hood(Rgb cloth);

/// For the bone "hips".
Shape Skirt(Rgb cloth, Rgb hem, float length);
/// For the bone "cape".
Shape Cape(Rgb cloth, float length);
/// For the bones "arm".
Shape Pauldron(Rgb metal, Rgb trim);
/// For the bone "chest".
Shape Quiver();
Shape Apron(Rgb cloth, float girth);

}  // namespace vosk::content
