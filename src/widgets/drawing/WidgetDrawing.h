#pragma once

#include <unordered_map>
#include <vector>

#include "widgets/Geometry.h"

namespace vosk {

class Painter;
class Renderer;
class Widget;
struct VisibleWidget;

/// Draws every visible widget, back to front, in as few batches as their overlaps allow.
void DrawWidgets(Painter& painter);

Affine CanvasToPixels(const Painter& painter);

/// What drawing the widgets of one frame goes by.
struct WidgetDrawing {
    Painter& painter;
    Affine toPixels;
    /// What may be drawn on, in pixels.
    Box screen;
    /// Models and particles, by the widget after which they are drawn.
    const std::unordered_map<const Widget*, std::vector<Renderer*>>& renderers;

    /// Draws one entry of the list, and the renderers that it holds.
    void Draw(const VisibleWidget& visible) const;
    /// Limits what follows to the entry's clip.
    void Clip(const VisibleWidget& visible) const;
};

}  // namespace vosk
