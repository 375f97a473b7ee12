#pragma once

#include "content/art/kit/Shape.h"
#include "engine/render/Image.h"

namespace vosk::content {

/// A picture of the shape seen along +z without perspective, on a clear ground. It shows the rectangle of the xy plane
/// from `low` to `high`. Drawn here and not by the renderer, so that packing needs no graphics device.
Image Snapshot(const Shape& shape, Vec2 low, Vec2 high, int width, int height);

}  // namespace vosk::content
