/*
 * Turns layout attributes and edits into sizes and positions for a tree of widgets. An edit drops
 * the cached natural sizes, marks the arrangement stale and climbs through the parents until it
 * reaches a widget whose size does not depend on its content. Layout then runs the other way:
 * `UpdateLayout` starts at the topmost widget, and each one places its children, whose changed
 * sizes make their own arrangements stale in turn. Measuring asks the children for natural sizes
 * and caches the results. Lines and stacks share these steps but place their children differently.
 */
#include "widgets/Widget.h"

#include "widgets/Canvas.h"
#include "widgets/VisibleWidgets.h"
#include "widgets/layout/Line.h"

namespace vosk {
namespace {

/// Reaches the members of a widget's placement and arrangement as layout attributes.
template <auto Member>
void DeclarePlacement(ClassInfo& type, std::string_view name) {
    type.Attribute(name, [](Component& widget, std::string_view text) {
        ParseValue(text, static_cast<Widget&>(widget).EditPlacement().*Member);
    });
}

template <auto Member>
void DeclareArrangement(ClassInfo& type, std::string_view name) {
    type.Attribute(name, [](Component& widget, std::string_view text) {
        ParseValue(text, static_cast<Widget&>(widget).EditArrangement().*Member);
    });
}

template <Vec2 Placement::*Limit, int kAxis>
void DeclareLimit(ClassInfo& type, std::string_view name) {
    type.Attribute(name, [](Component& widget, std::string_view text) {
        ParseValue(text, (static_cast<Widget&>(widget).EditPlacement().*Limit)[kAxis]);
    });
}

template <int kAxis>
void DeclareLength(ClassInfo& type, std::string_view name) {
    type.Attribute(name, [](Component& widget, std::string_view text) {
        static_cast<Widget&>(widget).SetLength(kAxis, Parsed<Length>(text));
    });
}

}  // namespace

void Widget::Declare(ClassInfo& type) {
    DeclareLength<0>(type, "width");
    DeclareLength<1>(type, "height");
    DeclareLimit<&Placement::minSize, 0>(type, "minWidth");
    DeclareLimit<&Placement::minSize, 1>(type, "minHeight");
    DeclareLimit<&Placement::maxSize, 0>(type, "maxWidth");
    DeclareLimit<&Placement::maxSize, 1>(type, "maxHeight");
    DeclarePlacement<&Placement::margin>(type, "margin");
    DeclarePlacement<&Placement::grow>(type, "grow");
    DeclarePlacement<&Placement::alignSelf>(type, "alignSelf");
    DeclarePlacement<&Placement::stretch>(type, "stretch");
    DeclareArrangement<&Arrangement::flow>(type, "flow");
    DeclareArrangement<&Arrangement::gap>(type, "gap");
    DeclareArrangement<&Arrangement::padding>(type, "padding");
    DeclareArrangement<&Arrangement::align>(type, "align");
    DeclareArrangement<&Arrangement::justify>(type, "justify");
    type.Attribute("size", &Widget::DeclareSize);
    type.Attribute("anchor", &Widget::DeclareAnchor);
    type.Attribute("pivot", [](Component& widget, std::string_view text) {
        static_cast<Widget&>(widget).SetPivot(ParsePoint(text));
    });
    type.Attribute("alpha", &Widget::SetAlpha);
    type.Field("color", &Widget::_color);
    type.Field("depth", &Widget::_depth);
    type.Field("clip", &Widget::_clips);
    type.State(&Widget::_placement);
    type.State(&Widget::_arrangement);
    type.State(&Widget::_pivot);
    type.State(&Widget::_fade);
    type.State(&Widget::_size);
    type.State(&Widget::_home);
}

// A single length is both the front and the back of the list, so "fill" sets both axes; of two,
// the first is the width. The count is checked before either axis is changed.
void Widget::DeclareSize(std::string_view text) {
    const std::vector<std::string_view> lengths = SplitValues(text, " ,");
    if (lengths.empty() || lengths.size() > 2) throw std::invalid_argument("expected one or two lengths");
    SetLength(0, Parsed<Length>(lengths.front()));
    SetLength(1, Parsed<Length>(lengths.back()));
}

void Widget::DeclareAnchor(std::string_view text) {
    if (text == "fill") DeclareSize(text);
    SetAnchor(text == "fill" ? Vec2(0.5f) : ParsePoint(text));
}

Widget::Widget() = default;

Widget::~Widget() { NoteWidgetGone(); }

void Widget::OnDestroy() {
    // Those above it may hold it among what they found below them.
    Widget* parent = ParentWidget();
    if (!parent) return;
    // A widget right below the parent is noted as one changed child. Under a plain object it is no
    // child of the parent's own object, so the parent is marked as a whole instead.
    if (Object().Parent() == &parent->Object()) return NoteChildShowing(*parent, Object());
    NoteWidgetChange(*parent);
}

Widget* Widget::Of(const SceneObject& object) {
    const ClassInfo& type = ClassOf<Widget>();
    for (Component* component : object.Components()) {
        if (component->Class().IsA(type)) return static_cast<Widget*>(component);
    }
    return nullptr;
}

// Finds the nearest widget above, passing over plain objects in between and whether or not
// anything on the way is active. It is null for a topmost widget.
Widget* Widget::ParentWidget() const {
    for (const SceneObject* object = Object().Parent(); object; object = object->Parent()) {
        if (Widget* widget = Of(*object)) return widget;
    }
    return nullptr;
}

Vec2 Widget::Size() {
    UpdateLayout();
    return _size;
}

Affine Widget::ToCanvas() {
    UpdateLayout();
    const Mat4 world = Object().WorldMatrix() * Canvas::kUnitsPerWorldUnit;
    return {Vec2(world[0]), Vec2(world[1]), Vec2(world[3])};
}

Box Widget::CanvasBox() {
    const Affine toCanvas = ToCanvas();
    return toCanvas.Apply(LocalBox());
}

void Widget::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

// Compared first, since `EditPlacement` invalidates the layout even when the value written is the
// old one.
void Widget::SetLength(int axis, Length length) {
    if (_placement.size[axis] != length) EditPlacement().size[axis] = length;
}

void Widget::SetPivot(Vec2 pivot) {
    // The pivot lies outside `_placement`, so `EditPlacement` is called only for its invalidation
    // and the reference it returns is dropped.
    if (std::exchange(_pivot, pivot) != pivot) EditPlacement();
}

void Widget::SetAnchor(Vec2 anchor) {
    if (_placement.anchor != anchor) EditPlacement().anchor = anchor;
}

void Widget::Pin() {
    // A fresh copy has the size of its original, which its new parent might not give it.
    const Vec2 size = _size == Vec2(0) ? Size() : _size;
    SetSize(size);
    SetAnchor(Vec2(0.5f));
    // The anchor takes the widget out of its parent's flow, and this flag makes `PlaceIn` leave
    // its position alone while still resizing it.
    EditPlacement().isPinned = true;
}

// The caller writes through the reference after the invalidation, which therefore judges by the
// old placement. With both lengths fixed until now, `InvalidateLayout` would stop short of the
// parent even if one is about to become automatic, so an active widget tells its parent directly
// as well.
Placement& Widget::EditPlacement() {
    InvalidateLayout();
    if (Widget* parent = IsActive() ? ParentWidget() : nullptr) {
        parent->InvalidateLayout();
    }
    return _placement;
}

Arrangement& Widget::EditArrangement() {
    InvalidateLayout();
    return _arrangement;
}

void Widget::InvalidateLayout() {
    _naturalWidth = _naturalHeight = std::nullopt;
    InvalidateArrangement();
    InvalidateParentLayout();
}

void Widget::OnChildrenChanged(const SceneObject& child) { NoteChildChange(child, true); }

void Widget::NoteChildChange(const SceneObject& child, bool mayResize) {
    // In an arrangement that places each child apart, the others keep their places.
    if (!_isArranged || !PlacesChildrenApart() || child.Parent() != &Object()) {
        return mayResize ? InvalidateLayout() : InvalidateArrangement();
    }
    if (child.IsActive()) _arrivals.emplace_back(child);
    NoteChildShowing(*this, child);
    if (IsActiveInHierarchy()) RequestLayoutPass();
    if (!mayResize) return;
    // The arrangement stays valid here, so the siblings are not placed again unless the new
    // natural size leads to a `Resize` of this widget.
    _naturalWidth = _naturalHeight = std::nullopt;
    InvalidateParentLayout();
}

void Widget::InvalidateParentLayout() {
    const bool hasFixedSize = _placement.size[0].IsFixed() && _placement.size[1].IsFixed();
    // An anchored widget counts for nothing in its parent's size, and one whose lengths are not its content's (a
    // share of the parent or fixed) is placed the same whatever it holds.
    const bool ignoresContent = _placement.anchor && !_placement.size[0].IsAuto() && !_placement.size[1].IsAuto();
    if (hasFixedSize || ignoresContent || !IsActive()) return;
    Widget* parent = ParentWidget();
    if (!parent) return;
    // An anchored child makes the parent place its children again but not measure itself again, so
    // the climb ends there.
    parent->NoteChildChange(Object(), !_placement.anchor);
}

void Widget::InvalidateArrangement() {
    _isArranged = false;
    // A full arrangement places every active child anyway, so the single arrivals are no longer
    // needed.
    _arrivals.clear();
    // Marked even while hidden, since a collection from before may be taken again once it shows.
    NoteWidgetChange(*this);
    if (IsActiveInHierarchy()) RequestLayoutPass();
}

// The qualified call runs this class's steps alone, not those of a derived class's own `OnEnable`.
void Widget::OnAncestryChanged() { Widget::OnEnable(); }

void Widget::OnEnable() {
    NoteWidgetChange(*this);
    RequestLayoutPass();
    // A plain object in between does not tell the widget above it about its children.
    const SceneObject* above = Object().Parent();
    if (!above || Of(*above)) return;
    if (Widget* parent = ParentWidget()) parent->InvalidateArrangement();
}

// The argument is the width to fit into, without padding, or `kUnbounded` while the width itself
// is being measured.
Vec2 Widget::ContentSize(float) { return Vec2(0); }

// Takes active, unanchored widgets right below this one. Anchored ones and those under plain
// objects are left to `ArrangeLoose`.
std::vector<Widget*> Widget::FlowChildren() const {
    std::vector<Widget*> children;
    for (const SceneObject* object : Object().Children()) {
        Widget* child = object->IsActive() ? Of(*object) : nullptr;
        if (child && !child->_placement.anchor) children.push_back(child);
    }
    return children;
}

float Widget::NaturalWidth() {
    // A fixed length is returned as it is, without padding or limits.
    if (_placement.size[0].IsFixed()) return _placement.size[0].value;
    if (!_naturalWidth) _naturalWidth = _placement.Clamp(0, MeasureWidth() + _arrangement.padding.Total().x);
    return *_naturalWidth;
}

float Widget::NaturalHeight(float width) {
    if (_placement.size[1].IsFixed()) return _placement.size[1].value;
    // The height depends on the width, and only the last width asked for is cached. With a width
    // of 200 and 20 of padding in total, the content is measured at 180.
    if (!_naturalHeight || _naturalHeightFor != width) {
        const Vec2 padding = _arrangement.padding.Total();
        _naturalHeight = _placement.Clamp(1, MeasureHeight(std::max(0.0f, width - padding.x)) + padding.y);
        _naturalHeightFor = width;
    }
    return *_naturalHeight;
}

float Widget::MeasureWidth() {
    const std::vector<Widget*> children = FlowChildren();
    const float needed = Line(children, _arrangement).MeasureWidth();
    return _arrangement.flow == Flow::kStack || children.empty() ? std::max(needed, ContentSize(kUnbounded).x) : needed;
}

float Widget::MeasureHeight(float width) {
    const std::vector<Widget*> children = FlowChildren();
    const float needed = Line(children, _arrangement).MeasureHeight(width);
    return _arrangement.flow == Flow::kStack || children.empty() ? std::max(needed, ContentSize(width).y) : needed;
}

void Widget::Resize(Vec2 size) {
    // Marks only this widget's arrangement, not its natural sizes or its parent, so that sizes
    // handed down do not invalidate the layout above.
    if (std::exchange(_size, size) != size) InvalidateArrangement();
}

void Widget::PlaceInFlow(Vec2 lowerLeft, Vec2 size) {
    Resize(size);
    _home = Vec2(0);
    // The position is that of the pivot: a corner at (10, 20), a size of (100, 40) and a pivot of
    // (0.5, 0.5) give (60, 40). Any offset the widget had is overwritten, but z is kept.
    Object().SetLocalPosition({lowerLeft + _pivot * _size, Object().LocalPosition().z});
}

void Widget::PlaceIn(const Box& room, Vec2 origin) {
    const Box inner = _placement.margin.Shrink(room);
    const Vec2 available = glm::max(inner.Size(), Vec2(0));
    Vec2 size{}, home{};
    for (int axis = 0; axis < 2; ++axis) {
        // The width comes first because the height may depend on it; on the first axis `size.x` is
        // still 0.
        size[axis] = LengthInStack(*this, axis, available[axis], size.x);
        if (_placement.anchor || SpreadsInStack(*this, axis)) {
            const float at = _placement.anchor.value_or(Vec2(0.5f))[axis];
            // With room from -100 to 100, a size of 50, an anchor of 1 and a pivot of 0.5, this
            // gives -100 + 150 + 25 = 75, which puts the far edge at 100.
            home[axis] = inner.min[axis] + (inner.Size()[axis] - size[axis]) * at + _pivot[axis] * size[axis];
        } else {
            // Here the pivot goes to the origin, shifted by as much as uneven margins move the
            // centre: 20 on the left alone shifts it by 10.
            home[axis] = origin[axis] + inner.Center()[axis] - room.Center()[axis];
        }
    }
    Resize(size);
    if (_placement.isPinned || home == _home) return;
    const Vec3 position = Object().LocalPosition();
    // Whatever moved the widget away from its old home is kept: at 5 with a home of 0, a new home
    // of 20 puts it at 25.
    Object().SetLocalPosition({home + (Vec2(position) - std::exchange(_home, home)), position.z});
}

void Widget::ArrangeFlow(const Box& room) {
    const std::vector<Widget*> children = FlowChildren();
    if (_arrangement.flow != Flow::kStack) return Line(children, _arrangement).Arrange(room);
    for (Widget* child : children) child->PlaceIn(room, room.Center() - LocalBox().Center());
}

void Widget::ArrangeLoose(const SceneObject& parent, const Box& room) {
    for (const SceneObject* object : parent.Children()) {
        if (!object->IsActive()) continue;
        Widget* child = Of(*object);
        if (!child) {
            // Plain objects are searched at any depth, but the search stops at each widget, which
            // arranges what lies below it.
            ArrangeLoose(*object, room);
        } else if (child->_placement.anchor || &parent != &Object()) {
            child->PlaceIn(room, Vec2(0));
        }
    }
}

void Widget::ArrangeIfNeeded() {
    // The flag is set before the work, so an invalidation that comes while children are being
    // placed still holds for the next call.
    if (std::exchange(_isArranged, true)) {
        // Those that came or changed since, and are still here; the list keeps its room for the next time.
        for (size_t i = 0; i < _arrivals.size(); ++i) {
            // The index and the copied handle stay usable even if placing a child changes the
            // list.
            const Ref<const SceneObject> arrival = _arrivals[i];
            if (arrival && arrival->Parent() == &Object() && arrival->IsActive()) PlaceArrival(*arrival);
        }
        _arrivals.clear();
        return;
    }
    ArrangeFlow(_arrangement.padding.Shrink(LocalBox()));
    ArrangeLoose(Object(), LocalBox());
}

/// What a whole arrangement does for this one child, which does not depend on its siblings.
void Widget::PlaceArrival(const SceneObject& child) {
    // The rooms and origins must match those of `ArrangeFlow` and `ArrangeLoose`, or the child
    // would shift at the next full arrangement.
    Widget* widget = Of(child);
    if (!widget) return ArrangeLoose(child, LocalBox());
    if (widget->_placement.anchor) return widget->PlaceIn(LocalBox(), Vec2(0));
    const Box room = _arrangement.padding.Shrink(LocalBox());
    widget->PlaceIn(room, room.Center() - LocalBox().Center());
}

void Widget::UpdateLayout() {
    Widget* parent = ParentWidget();
    // The parent goes first, since arranging it may resize this widget and make its arrangement
    // stale.
    if (parent) parent->UpdateLayout();
    bool isPlaced = parent != nullptr;
    for (const SceneObject* object = &Object(); isPlaced && object != &parent->Object(); object = object->Parent()) {
        // One inactive object on the way up is enough for the parent to have passed this widget
        // over.
        isPlaced = object->IsActive();
    }
    if (!isPlaced) {
        // No parent gives it a size now, so it takes the one it would have in a stack.
        const Box room = parent ? parent->LocalBox() : Box{Canvas::Size() * -0.5f, Canvas::Size() * 0.5f};
        const Vec2 available = glm::max(_placement.margin.Shrink(room).Size(), Vec2(0));
        const float width = LengthInStack(*this, 0, available.x, 0);
        Resize({width, LengthInStack(*this, 1, available.y, width)});
    }
    // Comes after the resize, which may have just marked the arrangement stale.
    ArrangeIfNeeded();
}

}  // namespace vosk
