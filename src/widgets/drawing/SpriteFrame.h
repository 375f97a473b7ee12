#pragma once

#include "widgets/Geometry.h"

namespace vosk {

/// A picture within a texture. Lengths are canvas units.
struct SpriteFrame {
    /// The upper left and lower right corners, outset included.
    Vec2 uvMin{0}, uvMax{1};
    Vec2 size{0};
    /// The parts that keep their size when the rest stretches.
    Edges border;
    /// How far shadows and glows reach beyond the widget's box.
    float outset = 0;
};

/// The way a partly filled sprite grows. Radial fills start at the top.
enum class Fill { kNone, kRight, kLeft, kUp, kDown, kClockwise, kCounterclockwise };

/// `kContain` and `kCover` keep the picture's proportions, by leaving room or by cropping.
enum class Fit { kStretch, kContain, kCover };

struct SpriteShape {
    Fill fill = Fill::kNone;
    float amount = 1;
    Fit fit = Fit::kStretch;
    bool flipX = false, flipY = false;
};

}  // namespace vosk
