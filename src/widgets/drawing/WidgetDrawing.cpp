/*
 * Draws the interface for one frame. DrawWidgets gathers the overlay's renderers by widget, then
 * walks the list of visible widgets in drawing order, sending quads through a BatchingPainter. A
 * cached layer takes over its own stretch of the list; other entries go through
 * WidgetDrawing::Draw, which sets the clip, draws the widget and then the renderers it holds.
 * WidgetDrawing keeps references to the painter and the renderer map, so both must outlive it.
 */
#include "widgets/drawing/WidgetDrawing.h"

#include "engine/render/Renderer.h"
#include "widgets/CachedLayer.h"
#include "widgets/Canvas.h"
#include "widgets/UIParticleWidget.h"
#include "widgets/VisibleWidgets.h"
#include "widgets/Widget.h"
#include "widgets/drawing/BatchingPainter.h"
#include "widgets/drawing/TextMesh.h"

namespace vosk {
namespace {

/// Models and particles are drawn just after the nearest widget on or above their object.
std::unordered_map<const Widget*, std::vector<Renderer*>> RenderersByWidget(const Painter& painter) {
    std::unordered_map<const Widget*, std::vector<Renderer*>> renderers;
    for (Renderer* renderer : painter.OverlayRenderers()) {
        renderers[renderer->Object().GetInParents<Widget>()].push_back(renderer);
    }
    return renderers;
}

}  // namespace

void WidgetDrawing::Clip(const VisibleWidget& visible) const {
    const Box clip =
        Box{glm::round(toPixels.Apply(visible.clip.min)), glm::round(toPixels.Apply(visible.clip.max))}.Intersection(
            screen);
    // A clip that spans the whole screen is dropped, so that such widgets have equal clips and can
    // share batches.
    painter.SetClip(clip == screen ? std::nullopt : std::optional(ClipRect{clip.min, clip.max}));
}

void WidgetDrawing::Draw(const VisibleWidget& visible) const {
    if (!(visible.alpha > 0)) return;
    Clip(visible);
    // A disabled widget draws nothing itself, but the renderers it holds are still drawn.
    if (visible.widget->IsEnabled()) visible.widget->Draw(painter, visible);
    if (const auto held = renderers.find(visible.widget); held != renderers.end()) {
        painter.DrawRenderers(*Canvas::InterfaceCamera(), held->second);
    }
}

void DrawWidgets(Painter& painter) {
    // This has to come before any text is drawn, since new glyph textures would make the meshes
    // already used in this frame stale.
    TextMesh::TrimGlyphs();
    const auto renderers = RenderersByWidget(painter);
    BatchingPainter batches(painter);
    const WidgetDrawing drawing{batches, CanvasToPixels(painter), {Vec2(0), painter.ScreenSize()}, renderers};
    const VisibleList list = UIParticleWidget::InDrawingOrder(CollectVisibleWidgets());
    for (size_t i = 0; i < list.size();) {
        const VisibleWidget& entry = list[i];
        if (CachedLayer* layer = entry.widget->AsCachedLayer()) {
            // The layer returns the index at which the walk goes on, past the entries that it has
            // dealt with.
            i = layer->DrawWithBelow(drawing, list, i);
        } else {
            drawing.Draw(entry);
            ++i;
        }
    }
    // Without this, quads batched since the last flush would never reach the painter.
    batches.Flush();
}

Affine CanvasToPixels(const Painter& painter) {
    // The height sets the scale for both axes, so a wider screen shows more canvas units across,
    // not larger ones. The origin goes to the middle of the screen.
    const float scale = painter.ScreenSize().y / Canvas::kHeight;
    return {{scale, 0}, {0, scale}, painter.ScreenSize() / 2.0f};
}

}  // namespace vosk
