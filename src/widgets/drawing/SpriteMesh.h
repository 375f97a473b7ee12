#pragma once

#include <vector>

#include "engine/render/Painter.h"
#include "widgets/drawing/SpriteFrame.h"

namespace vosk {

/// The quads that show `frame` in `box`, in the box's own space.
std::vector<Quad> BuildSpriteMesh(const SpriteFrame& frame, const Box& box, const SpriteShape& shape, Rgba8 color);
/// The same, in place of what `quads` held, so that one buffer can serve frame after frame.
void BuildSpriteMesh(const SpriteFrame& frame, const Box& box, const SpriteShape& shape, Rgba8 color,
                     std::vector<Quad>& quads);

/// An upright quad. `uv.min` is the texture position of its lower left corner.
Quad MakeQuad(const Box& box, const Box& uv, Rgba8 color);

}  // namespace vosk
