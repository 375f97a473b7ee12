#include "widgets/drawing/WidgetDrawing.h"

#include "engine/render/Renderer.h"
#include "widgets/Canvas.h"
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

void DrawWidgets(Painter& painter) {
    TextMesh::TrimGlyphs();
    const Affine toPixels = CanvasToPixels(painter);
    const Box screen{Vec2(0), painter.ScreenSize()};
    const auto renderers = RenderersByWidget(painter);
    BatchingPainter batches(painter);
    for (const VisibleWidget& visible : CollectVisibleWidgets()) {
        if (!(visible.alpha > 0)) continue;
        const Box clip = Box{glm::round(toPixels.Apply(visible.clip.min)), glm::round(toPixels.Apply(visible.clip.max))}
                             .Intersection(screen);
        batches.SetClip(clip == screen ? std::nullopt : std::optional(ClipRect{clip.min, clip.max}));
        if (visible.widget->IsEnabled()) visible.widget->Draw(batches, visible);
        if (const auto held = renderers.find(visible.widget); held != renderers.end()) {
            batches.DrawRenderers(*Canvas::InterfaceCamera(), held->second);
        }
    }
    batches.Flush();
}

Affine CanvasToPixels(const Painter& painter) {
    const float scale = painter.ScreenSize().y / Canvas::kHeight;
    return {{scale, 0}, {0, scale}, painter.ScreenSize() / 2.0f};
}

}  // namespace vosk
