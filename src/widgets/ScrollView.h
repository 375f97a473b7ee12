#pragma once

#include "widgets/Widget.h"

namespace vosk {

class ScrollBar;

/// Clips its children and scrolls those without an anchor. Drags on anything inside it scroll it.
class ScrollView : public Widget {
    VOSK_COMPONENT(ScrollView, Widget)

public:
    enum class Movement { kVertical, kHorizontal, kBoth, kNone };

    Event onDragStart;

    ScrollView();

    /// How far the content is moved from its rest: up as a list scrolls down, so y grows, and x falls towards the
    /// right end.
    Vec2 Offset() const { return _offset; }
    /// Kept within the bounds.
    void SetOffset(Vec2 offset);
    /// Back to the rest position: the start, or the end with `justify="end"`.
    void ResetPosition();
    /// Pulls the content back into view now. Each frame does so by itself.
    void RestrictWithinBounds() { SetOffset(_offset); }
    /// Glides there; a greater strength is faster.
    void SpringTo(Vec2 offset, float strength = 8);
    /// Scrolls as little as it takes to show a widget inside it.
    void ScrollIntoView(Widget& widget);

    /// The size of the children together, padding included.
    Vec2 ContentExtent();
    /// Which way the player may scroll; the children's flow stays.
    void SetMovement(Movement movement) { _movement = movement; }
    bool IsDragging() const { return _isDragging; }
    /// Null when it has none.
    ScrollBar* Bar() const;

    // For the pointer; distances are canvas units.

    /// Stops it. True when it was moving fast.
    bool Catch();
    bool TakesDrag(Vec2 direction);
    void BeginDrag();
    void Drag(Vec2 delta);
    void EndDrag();
    /// False when there is nothing to scroll.
    bool TurnWheel(float notches);

    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// Gives the views at rest their frame step again, as a layout pass is asked for: it may change their content.
    static void WakeResting();

protected:
    float MeasureHeight(float width) override;
    void ArrangeFlow(const Box& room) override;
    /// Its children move with the content.
    bool PlacesChildrenApart() const override { return false; }

private:
    void DeclareMovement(std::string_view name);
    /// Something changed that the next frame's step must see.
    void Unsettle();
    /// At rest, with no layout pass asked for: no frame step until a change or a pass.
    void Rest();
    /// At rest, in its own space.
    Box ContentBox();
    /// The offsets that keep the content in view.
    Box Range();
    /// 1 on each axis that the player can scroll now.
    Vec2 Freedom();
    void MoveTo(Vec2 offset);
    void Coast(float seconds, const Box& range);
    void ShowBar();
    void ShowBar(const Box& range);
    void FollowBar();

    Movement _movement = Movement::kVertical;
    /// At rest, with nothing changed since the last frame's coasting.
    bool _isSettled = false;
    Ref<ScrollBar> _scrollBar;
    Vec2 _offset{0}, _velocity{0};
    std::optional<Vec2> _springTarget;
    float _springStrength = 0;
    bool _isDragging = false, _isRebounding = false;
};

/// Aims the drags on and below its object at a scroll view that it does not lie in.
class DragScrollView : public Component {
    VOSK_COMPONENT(DragScrollView, Component)

public:
    ScrollView* Target() const { return _target; }
    /// With none, drags go to the scroll view around the object.
    void SetTarget(ScrollView* view) { _target = view; }

private:
    Ref<ScrollView> _target;
};

}  // namespace vosk
