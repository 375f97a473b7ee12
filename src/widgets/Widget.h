#pragma once

#include "engine/scene/Component.h"
#include "widgets/layout/Placement.h"

namespace vosk {

class CachedLayer;
class Painter;
class Widget;
struct CollectedWidgets;
struct VisibleWidget;

void NoteWidgetChange(Widget& changed);
/// A widget may look different, though nothing that the collection of the visible widgets sees has changed.
void NoteDrawingChange(Widget& changed);

/// A rectangle of the interface, whose pivot lies at its object's position. An object has at most one.
/// Every widget can hold others; docs/widgets.md gives the rules by which it places them.
class Widget : public Component {
    VOSK_COMPONENT(Widget, Component)

public:
    Widget();
    ~Widget() override;

    static Widget* Of(const SceneObject& object);
    /// The nearest widget above this one.
    Widget* ParentWidget() const;

    /// These lay out first when something has changed, also while the widget is hidden.
    Vec2 Size();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    /// The upright bounds in canvas units, whose origin is the centre of the screen.
    Box CanvasBox();
    /// From the widget's own space to canvas units.
    Affine ToCanvas();
    /// Settles its own position and size and those of its direct children.
    void UpdateLayout();

    /// The rectangle around the pivot, as last laid out.
    Box LocalBox() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }

    /// A size set by code is fixed, as one written in the layout is.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(0, Length::Units(width)); }
    void SetHeight(float height) { SetLength(1, Length::Units(height)); }
    void SetLength(int axis, Length length);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    void SetAnchor(Vec2 anchor);
    /// Keeps its present size and leaves its position to code from now on.
    void Pin();

    const Placement& GetPlacement() const { return _placement; }
    const Arrangement& GetArrangement() const { return _arrangement; }
    /// For a change; layout follows by itself.
    Placement& EditPlacement();
    Arrangement& EditArrangement();

    const Color& GetColor() const { return _color; }
    void SetColor(Color color) {
        if (_color == color) return;
        if (std::exchange(_color, color).a != color.a) return NoteWidgetChange(*this);
        NoteDrawingChange(*this);
    }
    /// Alpha applies to the widgets below it as well.
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) {
        if (std::exchange(_color.a, alpha) != alpha) NoteWidgetChange(*this);
    }
    /// A second factor on alpha, with which controls show their state and leave the game's colours alone.
    float Fade() const { return _fade; }
    void SetFade(float fade) {
        if (std::exchange(_fade, fade) != fade) NoteWidgetChange(*this);
    }

    /// Within a panel, a greater depth draws later; it adds to the parent's. Equal depths draw in tree order.
    int Depth() const { return _depth; }
    void SetDepth(int depth) {
        if (std::exchange(_depth, depth) != depth) NoteWidgetChange(*this);
    }
    /// The widgets below it show, and take touches, only inside its rectangle.
    bool Clips() const { return _clips; }
    void SetClips(bool clips) {
        if (std::exchange(_clips, clips) != clips) NoteWidgetChange(*this);
    }

    /// Its content has changed in a way that may change its size.
    void InvalidateLayout();

    virtual void Draw(Painter&, const VisibleWidget&) {}
    /// Whether it is a layer that draws those below it itself.
    virtual CachedLayer* AsCachedLayer() { return nullptr; }
    /// Whether, while it only moves, it may stand in the list of visible widgets for all those below it.
    virtual bool FoldsWhileMoving() const { return false; }
    virtual void OnTextsChanged() {}
    /// For the layout check: what is wrong with the way it shows; empty when nothing is.
    virtual std::string Fault() { return {}; }

    void OnChildrenChanged(const SceneObject& child) override;
    void OnAncestryChanged() override;
    void OnEnable() override;
    void OnDestroy() override;

    // For layout code.

    /// The size that it asks for, within its limits and without its margin.
    float NaturalWidth();
    float NaturalHeight(float width);
    /// Takes the part of its parent's space that the parent's flow gives it.
    void PlaceInFlow(Vec2 lowerLeft, Vec2 size);
    /// Places itself by its anchor, or as the child of a stack, in `room`. A child that neither has an anchor nor
    /// spreads counts its position from `origin`.
    void PlaceIn(const Box& room, Vec2 origin);
    void ArrangeIfNeeded();
    /// The children that may show within `clip`, a box of its own space.
    virtual std::span<SceneObject* const> ChildrenWithin(const Box&) { return Object().Children(); }
    /// The depth that orders everything below it, if it is a panel that has one.
    virtual std::optional<int> PanelDepth() const { return std::nullopt; }

    /// What the collection of the visible widgets keeps for it: see VisibleWidgets.cpp.
    struct CollectionState {
        std::unique_ptr<CollectedWidgets> kept;
        uint32_t staleEpoch = 0;
    };
    CollectionState& Collection() { return _collection; }

protected:
    /// For constructors.
    void SetDefaults(Stretch stretch, Flow flow = Flow::kStack, float grow = 0) {
        _placement.stretch = stretch;
        _placement.grow = grow;
        _arrangement.flow = flow;
    }
    /// The size that its own content asks for. `width` is the width it will get, or infinity while that is open.
    virtual Vec2 ContentSize(float width);
    /// What its children and content need, without the padding.
    virtual float MeasureWidth();
    virtual float MeasureHeight(float width);
    /// Places the children that have no anchor.
    virtual void ArrangeFlow(const Box& room);
    /// Whether `ArrangeFlow` places each child by itself, whatever its siblings are, so that a child that comes or
    /// shows can be placed alone.
    virtual bool PlacesChildrenApart() const { return _arrangement.flow == Flow::kStack; }
    /// Active children without an anchor, in order.
    std::vector<Widget*> FlowChildren() const;
    /// Its children must be placed anew, though no size has changed.
    void InvalidateArrangement();

private:
    void Resize(Vec2 size);
    void ArrangeLoose(const SceneObject& parent, const Box& room);
    void DeclareSize(std::string_view text);
    void DeclareAnchor(std::string_view text);
    void PlaceArrival(const SceneObject& child);
    /// Tells the parent that the size this widget asks for may have changed.
    void InvalidateParentLayout();
    /// `child` may need placing anew, and if `mayResize`, the size that this widget asks for may change.
    void NoteChildChange(const SceneObject& child, bool mayResize);

    Placement _placement;
    Arrangement _arrangement;
    Vec2 _pivot{0.5f};
    Color _color;
    float _fade = 1;
    int _depth = 0;
    bool _clips = false;

    Vec2 _size{0};
    /// The part of the object's position that layout gave it; the rest is the author's or the code's.
    Vec2 _home{0};
    std::optional<float> _naturalWidth, _naturalHeight;
    float _naturalHeightFor = 0;
    bool _isArranged = false;
    /// Children that came, showed or changed their size since the last arrangement, which an arrangement that is
    /// otherwise current places.
    std::vector<Ref<const SceneObject>> _arrivals;
    CollectionState _collection;
};

}  // namespace vosk
