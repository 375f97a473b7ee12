#include "widgets/CachedLayer.h"

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "widgets/VisibleWidgets.h"
#include "widgets/drawing/WidgetDrawing.h"

namespace vosk {
namespace {

/// Shadows and glows reach this far beyond a widget's box, as the collection allows for.
constexpr float kOverhang = 32;
/// Beyond any screen, in canvas units: the clip under which a layer lists all its widgets.
constexpr float kFar = 1e6f;
/// A picture that lies this close to a whole pixel from where it was drawn still matches its widgets.
constexpr float kPixelSlack = 1.0f / 64;

int liveLayers = 0;

/// Passes everything on, and notes the textures drawn with.
class NotingPainter final : public Painter {
public:
    using Textures = std::vector<std::pair<std::weak_ptr<const Texture>, uint64_t>>;

    NotingPainter(Painter& target, Textures& textures) : _target(target), _textures(textures) {}

    Vec2 ScreenSize() const override { return _target.ScreenSize(); }
    void SetClip(std::optional<ClipRect> clip) override { _target.SetClip(clip); }
    void DrawQuads(const Texture* texture, QuadMode mode, std::span<const Quad> quads) override {
        if (texture &&
            std::ranges::none_of(_textures, [&](const auto& noted) { return noted.first.lock().get() == texture; })) {
            _textures.emplace_back(texture->weak_from_this(), texture->Revision());
        }
        _target.DrawQuads(texture, mode, quads);
    }
    std::span<Renderer* const> OverlayRenderers() const override { return _target.OverlayRenderers(); }
    void DrawRenderers(const Camera& camera, std::span<Renderer* const> renderers) override {
        _target.DrawRenderers(camera, renderers);
    }
    bool BeginLayer(const Texture& layer, glm::ivec2 size) override { return _target.BeginLayer(layer, size); }
    void EndLayer() override { _target.EndLayer(); }
    bool HasLayer(const Texture& layer) const override { return _target.HasLayer(layer); }

private:
    Painter& _target;
    Textures& _textures;
};

bool IsSameLook(const VisibleWidget& a, const VisibleWidget& b) {
    return a.toCanvas.xAxis == b.toCanvas.xAxis && a.toCanvas.yAxis == b.toCanvas.yAxis && a.alpha == b.alpha &&
           a.panelDepth == b.panelDepth && a.depth == b.depth;
}

}  // namespace

/// What the picture was drawn for.
struct CachedLayer::Drawn {
    /// The layer's own entry, but for its place and clip.
    VisibleWidget shown;
    Vec2 screen{};
    /// Where the layer's origin was, in pixels.
    Vec2 place{};
    /// The picture's, in whole pixels.
    Box pixels;
    /// Those that it was drawn with, and the revisions they had.
    NotingPainter::Textures textures;
    /// Whether it could not be drawn, so that the widgets are drawn directly until something changes.
    bool isRefused = false;
};

void NoteDrawingChange(Widget& changed) { CachedLayer::NoteChangeBelow(changed); }

void CachedLayer::Declare(ClassInfo&) {}

CachedLayer::CachedLayer() { ++liveLayers; }

CachedLayer::~CachedLayer() { --liveLayers; }

void CachedLayer::NoteChangeBelow(Widget& changed) {
    // One being made has no object yet; its arrival is a change of its parent's.
    if (liveLayers == 0 || !changed.IsCreated()) return;
    for (Widget* widget = &changed; widget; widget = widget->ParentWidget()) {
        if (CachedLayer* layer = widget->AsCachedLayer()) layer->_isChanged = true;
    }
}

size_t CachedLayer::DrawWithBelow(const WidgetDrawing& drawing, VisibleList list, size_t at) {
    const VisibleWidget& shown = list[at];
    size_t end = at + 1;
    if (!shown.standsForBelow) {
        while (end < list.size() && list[end].widget->Object().IsWithin(Object())) ++end;
    }
    const Vec2 place = drawing.toPixels.Apply(shown.toCanvas.origin);
    _showedPicture =
        shown.alpha > 0 && IsEnabled() && (CanShow(drawing, shown, place) || Redraw(drawing, shown, place));
    _lastPlace = place;
    if (!_showedPicture) {
        drawing.Draw(shown);
        if (shown.standsForBelow) {
            std::vector<VisibleWidget> below;
            CollectBelow(shown, shown.clip, below);
            for (const VisibleWidget& visible : below) drawing.Draw(visible);
        }
        for (size_t i = at + 1; i < end;) {
            // A layer below that stands for its own widgets draws them.
            CachedLayer* inner = list[i].standsForBelow ? list[i].widget->AsCachedLayer() : nullptr;
            if (inner) {
                i = inner->DrawWithBelow(drawing, list, i);
            } else {
                drawing.Draw(list[i++]);
            }
        }
        return end;
    }
    // Whole pixels, as the widgets themselves are placed.
    const Vec2 shift = glm::round(place - _drawn->place);
    const Box box{_drawn->pixels.min + shift, _drawn->pixels.max + shift};
    const Quad quad{
        {{box.min, {0, 1}}, {{box.max.x, box.min.y}, {1, 1}}, {box.max, {1, 0}}, {{box.min.x, box.max.y}, {0, 0}}}};
    drawing.Clip(shown);
    drawing.painter.DrawQuads(_picture.get(), QuadMode::kPremultiplied, std::span(&quad, 1));
    return end;
}

bool CachedLayer::CanShow(const WidgetDrawing& drawing, const VisibleWidget& shown, Vec2 place) const {
    if (!_drawn || _isChanged || !drawing.painter.HasLayer(*_picture)) return false;
    const Drawn& drawn = *_drawn;
    if (!IsSameLook(drawn.shown, shown) || drawn.screen != drawing.screen.max) return false;
    if (drawn.isRefused) return false;
    for (const auto& [texture, revision] : drawn.textures) {
        const std::shared_ptr<const Texture> alive = texture.lock();
        if (!alive || alive->Revision() != revision) return false;
    }
    // While it moves it may lie a fraction of a pixel off; once at rest it is drawn where its widgets would be.
    const Vec2 off = glm::abs(place - drawn.place - glm::round(place - drawn.place));
    return !(off.x > kPixelSlack || off.y > kPixelSlack) || _lastPlace != place;
}

bool CachedLayer::Redraw(const WidgetDrawing& drawing, const VisibleWidget& shown, Vec2 place) {
    // Once refused, it is tried again only for a change.
    if (_drawn && _drawn->isRefused && !_isChanged && IsSameLook(_drawn->shown, shown) &&
        _drawn->screen == drawing.screen.max) {
        return false;
    }
    // Whatever changes from here on is seen next frame.
    _isChanged = false;
    if (!_drawn) _drawn = std::make_unique<Drawn>();
    Drawn& drawn = *_drawn;
    drawn = {.shown = shown, .screen = drawing.screen.max, .place = place, .isRefused = true};

    std::vector<VisibleWidget> below;
    CollectBelow(shown, {Vec2(-kFar), Vec2(kFar)}, below);
    // Only what the list keeps together, after the layer, can be drawn as one.
    Box canvas{Vec2(kFar), Vec2(-kFar)};
    for (const VisibleWidget& visible : below) {
        if (visible.panelDepth != shown.panelDepth || visible.depth != shown.depth) return false;
        if (drawing.renderers.contains(visible.widget)) return false;
        canvas = canvas.Union(visible.toCanvas.Apply(visible.widget->LocalBox()).Grown(Vec2(kOverhang)));
    }
    if (below.empty()) return false;
    const Box pixels{glm::floor(drawing.toPixels.Apply(canvas.min)), glm::ceil(drawing.toPixels.Apply(canvas.max))};
    if (!_picture) _picture = std::make_shared<Texture>(Image());
    NotingPainter noting(drawing.painter, drawn.textures);
    if (!noting.BeginLayer(*_picture, glm::ivec2(pixels.Size()))) return false;
    // Each widget is drawn as on the screen, moved to the picture's corner.
    const Vec2 toCorner = -pixels.min / drawing.toPixels.xAxis.x;
    const WidgetDrawing inside{noting, drawing.toPixels, {Vec2(0), pixels.Size()}, drawing.renderers};
    for (VisibleWidget visible : below) {
        visible.toCanvas.origin += toCorner;
        visible.clip = {visible.clip.min + toCorner, visible.clip.max + toCorner};
        inside.Draw(visible);
    }
    noting.EndLayer();
    drawn.pixels = pixels;
    drawn.isRefused = false;
    ++_redraws;
    return true;
}

}  // namespace vosk
