#pragma once

#include "widgets/Geometry.h"

namespace vosk {

class Painter;

/// Draws every visible widget, back to front, in as few batches as their overlaps allow.
void DrawWidgets(Painter& painter);

Affine CanvasToPixels(const Painter& painter);

}  // namespace vosk
