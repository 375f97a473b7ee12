#include "widgets/ScrollView.h"

#include "platform/RunState.h"
#include "widgets/HitBox.h"
#include "widgets/Slider.h"
#include "widgets/VisibleWidgets.h"
#include "widgets/layout/Line.h"

namespace vosk {
namespace {

/// Rates per second at which speed, and the pull beyond an end, die away.
constexpr float kFriction = 3, kRebound = 14;
/// Units per second.
constexpr float kRestingSpeed = 12, kFastSpeed = 250, kMaxSpeed = 5000;
/// The share of a drag that the content follows beyond an end.
constexpr float kResistance = 0.35f;
constexpr float kWheelStep = 90, kWheelStrength = 18;
constexpr float kTolerance = 0.5f;

Vec2 Within(const Box& range, Vec2 offset) { return glm::clamp(offset, range.min, range.max); }

Vec2 Finite(Vec2 value) { return {std::isfinite(value.x) ? value.x : 0, std::isfinite(value.y) ? value.y : 0}; }

/// The views whose frame step waits for a change or a layout pass.
RunState<std::vector<Ref<ScrollView>>> resting;

}  // namespace

void ScrollView::Declare(ClassInfo& type) {
    type.Requires<HitBox>();
    type.Attribute("scroll", &ScrollView::DeclareMovement);
    type.Field("dragStart", &ScrollView::onDragStart);
    type.State(&ScrollView::_movement);
    type.State(&ScrollView::_offset);
    VOSK_OPTIONAL_FIELDS(_scrollBar);
}

ScrollView::ScrollView() {
    SetDefaults(Stretch::kBoth, Flow::kColumn, 1);
    SetClips(true);
}

void ScrollView::DeclareMovement(std::string_view name) {
    const FieldInfo names{.enumNames = {"vertical", "horizontal", "both"}};
    _movement = static_cast<Movement>(names.EnumIndex(name));
    EditArrangement().flow = std::array{Flow::kColumn, Flow::kRow, Flow::kStack}[static_cast<int>(_movement)];
    if (_movement == Movement::kHorizontal) EditPlacement().grow = 0;
}

ScrollBar* ScrollView::Bar() const { return _scrollBar; }

float ScrollView::MeasureHeight(float width) {
    const Flow flow = GetArrangement().flow;
    const bool followsContent = flow == Flow::kRow || std::isfinite(GetPlacement().maxSize.y);
    return followsContent ? Line(FlowChildren(), GetArrangement(), true).MeasureHeight(width) : 0;
}

void ScrollView::ArrangeFlow(const Box& room) {
    Unsettle();
    const Box moved{room.min + _offset, room.max + _offset};
    if (GetArrangement().flow == Flow::kStack) return Widget::ArrangeFlow(moved);
    Line(FlowChildren(), GetArrangement(), true).Arrange(moved);
}

Box ScrollView::ContentBox() {
    UpdateLayout();
    std::optional<Box> content;
    for (const Widget* child : FlowChildren()) {
        const Vec2 scale(child->Object().LocalScale());
        const Affine toView{{scale.x, 0}, {0, scale.y}, Vec2(child->Object().LocalPosition()) - _offset};
        const Box box = child->GetPlacement().margin.Grow(toView.Apply(child->LocalBox()));
        content = content ? content->Union(box) : box;
    }
    return content ? GetArrangement().padding.Grow(*content) : Box();
}

Vec2 ScrollView::ContentExtent() { return ContentBox().Size(); }

Box ScrollView::Range() {
    const Box content = ContentBox(), view = LocalBox();
    const Flow flow = GetArrangement().flow;
    Box range;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = view.max[axis] - content.max[axis], high = view.min[axis] - content.min[axis];
        if (flow == Flow::kStack) {
            // Content that is smaller than the view sits in its middle.
            range.min[axis] = std::min(low, (low + high) / 2);
            range.max[axis] = std::max(high, (low + high) / 2);
        } else if (axis == (flow == Flow::kColumn) && high - low > kTolerance) {
            range.min[axis] = std::min(low, 0.0f);
            range.max[axis] = std::max(high, 0.0f);
        }
    }
    // The children's positions carry rounding errors that depend on the offset; a list at rest must not chase them.
    return {glm::round(range.min * 8.0f) / 8.0f, glm::round(range.max * 8.0f) / 8.0f};
}

Vec2 ScrollView::Freedom() {
    const Vec2 room = Range().Size();
    const auto allows = [&](Movement movement) { return _movement == movement || _movement == Movement::kBoth; };
    return Vec2(room.x > 0 && allows(Movement::kHorizontal), room.y > 0 && allows(Movement::kVertical));
}

void ScrollView::MoveTo(Vec2 offset) {
    if (std::exchange(_offset, offset) == offset) return;
    Unsettle();
    InvalidateArrangement();
}

void ScrollView::SetOffset(Vec2 offset) {
    Catch();
    MoveTo(Within(Range(), Finite(offset)));
    UpdateLayout();
    ShowBar();
}

void ScrollView::ResetPosition() {
    Catch();
    MoveTo(Vec2(0));
    // Settled now, so that a position which code gives a child next counts from the rest.
    if (GetArrangement().flow == Flow::kStack) UpdateLayout();
}

void ScrollView::SpringTo(Vec2 offset, float strength) {
    Catch();
    _springTarget = Finite(offset);
    _springStrength = strength > 1 ? strength : 1;
}

void ScrollView::ScrollIntoView(Widget& widget) {
    const Box shown = widget.CanvasBox();
    const Box box = ToCanvas().Inverse().Apply(shown), view = LocalBox();
    // Of a widget larger than the view, the top left corner shows.
    const Vec2 up = glm::max(view.min - box.min, Vec2(0)), down = glm::min(view.max - box.max, Vec2(0));
    const Vec2 move(up.x > 0 ? up.x : std::max(down.x, view.min.x - box.min.x),
                    down.y < 0 ? down.y : std::min(up.y, view.max.y - box.max.y));
    SetOffset(_offset + move);
}

bool ScrollView::Catch() {
    Unsettle();
    _springTarget.reset();
    return glm::length(std::exchange(_velocity, Vec2(0))) > kFastSpeed;
}

bool ScrollView::TakesDrag(Vec2 direction) {
    const Vec2 freedom = Freedom();
    // A drag clearly across the list is left to an outer view.
    const Vec2 along = glm::abs(direction) * freedom, across = glm::abs(direction) - along;
    return !_isDragging && freedom != Vec2(0) && glm::length(along) * 2 >= glm::length(across);
}

void ScrollView::BeginDrag() {
    Catch();
    _isDragging = true;
    onDragStart.Invoke(*this);
}

void ScrollView::Drag(Vec2 delta) {
    if (!_isDragging) return;
    Unsettle();
    const Affine toView = ToCanvas().Inverse();
    const Vec2 move = Finite(toView.Apply(delta) - toView.origin) * Freedom();
    const Box range = Range();
    const Vec2 inside = Within(range, _offset + move) - Within(range, _offset);
    MoveTo(_offset + inside + (move - inside) * kResistance);
    if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
        const float weight = 1 - std::exp(-20 * seconds);
        _velocity = glm::clamp(glm::mix(_velocity, move / seconds, weight), -kMaxSpeed, kMaxSpeed);
    }
}

void ScrollView::EndDrag() {
    Unsettle();
    _isDragging = false;
    _isRebounding = true;
}

bool ScrollView::TurnWheel(float notches) {
    const Vec2 freedom = Freedom();
    if (freedom == Vec2(0)) return false;
    const Vec2 step = freedom.y > 0 ? Vec2(0, -kWheelStep) : Vec2(kWheelStep, 0);
    SpringTo(Within(Range(), _springTarget.value_or(_offset) + step * notches), kWheelStrength);
    return true;
}

void ScrollView::OnCreate() {
    if (_scrollBar) _scrollBar->onChange.Add(this, [this] { FollowBar(); });
}

void ScrollView::OnDisable() {
    if (_springTarget) MoveTo(*_springTarget);
    Catch();
    _isDragging = _isRebounding = false;
}

void ScrollView::Unsettle() {
    _isSettled = false;
    ResumeCallback(ClassInfo::kLateUpdate);
}

void ScrollView::Rest() {
    // A view at rest whose size and content have not changed since the last frame would move nothing and show the
    // same bar. Laying it out again is what tells it of a change, and with nothing laid out since, nothing has: it
    // skips its frame step until either comes.
    if (!_isSettled || IsLayoutPassRequested() || IsCallbackPaused(ClassInfo::kLateUpdate)) return;
    PauseCallback(ClassInfo::kLateUpdate);
    resting->emplace_back(this);
}

void ScrollView::WakeResting() {
    if (resting->empty()) return;
    // A woken view may rest again at once, onto a new list.
    for (const Ref<ScrollView>& view : std::exchange(*resting, {})) {
        if (view) view->ResumeCallback(ClassInfo::kLateUpdate);
    }
}

void ScrollView::OnLateUpdate() {
    if (_isSettled && !IsLayoutPassRequested()) return Rest();
    if (_isDragging && !_scrollBar) return;
    // Measured once a frame: the range is that of the content at rest, whatever the offset.
    const Box range = Range();
    if (_isSettled) return Rest();
    const Vec2 before = _offset;
    if (!_isDragging) Coast(Time::UnscaledDelta(), range);
    if (_offset != before) UpdateLayout();
    ShowBar(range);
    _isSettled = !_isDragging && !_springTarget && _velocity == Vec2(0) && !_isRebounding && _offset == before;
    Rest();
}

void ScrollView::Coast(float seconds, const Box& range) {
    if (_springTarget) {
        const Vec2 target = Within(range, *_springTarget);
        const Vec2 next = glm::mix(target, _offset, std::exp(-_springStrength * seconds));
        if (glm::distance(next, target) < kTolerance) _springTarget.reset();
        return MoveTo(_springTarget ? next : target);
    }
    const Vec2 next = _offset + _velocity * seconds, bounded = Within(range, next);
    _velocity *= std::exp(-kFriction * seconds) * Vec2(glm::equal(next, bounded));
    if (glm::length(_velocity) < kRestingSpeed) _velocity = Vec2(0);
    // Only what the player pulled beyond an end eases back; content that has shrunk snaps into view.
    const Vec2 beyond = (_offset - Within(range, _offset)) * std::exp(-kRebound * seconds);
    _isRebounding = _isRebounding && glm::length(beyond) > kTolerance;
    MoveTo(_isRebounding ? bounded + beyond : bounded);
}

void ScrollView::ShowBar() {
    if (_scrollBar) ShowBar(Range());
}

void ScrollView::ShowBar(const Box& range) {
    if (!_scrollBar) return;
    const int axis = _scrollBar->IsVertical();
    const float room = range.Size()[axis], view = LocalBox().Size()[axis];
    if (room <= 0) return _scrollBar->Show(GetArrangement().justify == Justify::kEnd, 1);
    const float share = (_offset[axis] - range.min[axis]) / room;
    _scrollBar->Show(axis == 1 ? share : 1 - share, view / (view + room));
}

void ScrollView::FollowBar() {
    const int axis = _scrollBar->IsVertical();
    const Box range = Range();
    Vec2 offset = _offset;
    offset[axis] =
        glm::mix(range.min[axis], range.max[axis], axis == 1 ? _scrollBar->Value() : 1 - _scrollBar->Value());
    SetOffset(offset);
}

void DragScrollView::Declare(ClassInfo& type) { type.Field("scrollView", &DragScrollView::_target, true); }

}  // namespace vosk
