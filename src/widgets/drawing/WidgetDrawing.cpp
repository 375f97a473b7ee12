#include "widgets/drawing/WidgetDrawing.h"

#include "widgets/Canvas.h"
#include "widgets/VisibleWidgets.h"
#include "widgets/Widget.h"
#include "widgets/drawing/BatchingPainter.h"
#include "widgets/drawing/TextMesh.h"

namespace vosk {

void DrawWidgets(Painter& painter) {
    TextMesh::TrimGlyphs();
    const Affine toPixels = CanvasToPixels(painter);
    const Box screen{Vec2(0), painter.ScreenSize()};
    BatchingPainter batches(painter);
    for (const VisibleWidget& visible : CollectVisibleWidgets()) {
        if (!(visible.alpha > 0)) continue;
        const Box clip = Box{glm::round(toPixels.Apply(visible.clip.min)), glm::round(toPixels.Apply(visible.clip.max))}
                             .Intersection(screen);
        batches.SetClip(clip == screen ? std::nullopt : std::optional(ClipRect{clip.min, clip.max}));
        visible.widget->Draw(batches, visible);
    }
    batches.Flush();
}

Affine CanvasToPixels(const Painter& painter) {
    const float scale = painter.ScreenSize().y / Canvas::kHeight;
    return {{scale, 0}, {0, scale}, painter.ScreenSize() / 2.0f};
}

}  // namespace vosk
