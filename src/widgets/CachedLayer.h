#pragma once

#include "widgets/VisibleWidgets.h"
#include "widgets/Widget.h"

namespace vosk {

class Texture;
struct WidgetDrawing;

/// A container that draws the widgets below it once into a picture, and then, while only its place on the screen
/// changes, the picture alone: one quad a frame. It draws them anew when anything below it changes, when its own
/// scale, alpha or depth does, when the screen's size does, and whenever it cannot show that nothing did. Touches are
/// as without it, and the picture is the same, translucent parts too. Its widgets are drawn directly while they cannot
/// all be drawn in one piece: while its own box is clipped away, while one below it is ordered apart from the rest by
/// a depth or panel of its own, or holds models. While it shows its picture and only moves, it stands for its widgets
/// in the list of visible widgets, so that a frame of a dragged layer costs what one widget does; the frame after it
/// stops, the list holds them again.
class CachedLayer : public Widget {
    VOSK_COMPONENT(CachedLayer, Widget)

public:
    CachedLayer();
    ~CachedLayer() override;

    CachedLayer* AsCachedLayer() override { return this; }
    bool FoldsWhileMoving() const override { return _showedPicture && IsEnabled(); }

    /// Draws `list[at]`, which is this layer, and the entries below it that follow; returns the index after them.
    size_t DrawWithBelow(const WidgetDrawing& drawing, VisibleList list, size_t at);

    /// How often its picture has been drawn.
    int Redraws() const { return _redraws; }
    /// Whether the last frame showed its picture rather than its widgets.
    bool ShowedPicture() const { return _showedPicture; }

    /// Something below `changed`, or `changed` itself, may look different: the layers above it draw anew.
    static void NoteChangeBelow(Widget& changed);

private:
    struct Drawn;

    bool CanShow(const WidgetDrawing& drawing, const VisibleWidget& shown, Vec2 place) const;
    bool Redraw(const WidgetDrawing& drawing, const VisibleWidget& shown, Vec2 place);

    std::shared_ptr<Texture> _picture;
    std::unique_ptr<Drawn> _drawn;
    bool _isChanged = true;
    /// Where its origin was in the last frame, in pixels.
    std::optional<Vec2> _lastPlace;
    int _redraws = 0;
    bool _showedPicture = false;
};

}  // namespace vosk
