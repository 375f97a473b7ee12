#pragma once

#include <functional>

#include "engine/Math.h"

namespace vosk {

class SceneObject;

/// One finger, or the mouse, while it is down. Points are canvas units unless named otherwise.
struct PointerEvent {
    int finger = 0;
    Vec2 screenPosition{0};
    Vec2 position{0};
    Vec2 start{0};
    /// Since the previous drag event; for the first, since the press.
    Vec2 delta{0};
};

/// Makes a component hear the touches on its object's hit box, while it is enabled.
class PointerListener {
public:
    virtual void OnPress(const PointerEvent&) {}
    /// Follows every press, also when the component was disabled or hidden meanwhile.
    virtual void OnRelease(const PointerEvent&) {}
    /// Follows the release of a finger that stayed where it was.
    virtual void OnClick(const PointerEvent&) {}
    /// After every listener of the object has had the click.
    virtual void OnAfterClick(const PointerEvent&) {}
    virtual void OnLongPress(const PointerEvent&) {}
    virtual void OnDragStart(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// True when its drags are not to scroll the list around it.
    virtual bool KeepsDrags() const { return false; }

protected:
    ~PointerListener() = default;
};

/// Routes every finger to the front-most hit box under it.
class Pointer {
public:
    static constexpr float kLongPressSeconds = 0.5f;

    /// The event that is being delivered; null outside a handler.
    static const PointerEvent* Current();
    /// The object that a touch at this point of the canvas would go to, or null.
    static SceneObject* Pick(Vec2 point);

    /// Lets objects of the 3D world hear the touches that hit no widget. `pick` gets the point in pixels.
    static void SetWorldPicker(std::function<SceneObject*(Vec2)> pick);

    /// The frame's input step.
    static void Route();
};

}  // namespace vosk
