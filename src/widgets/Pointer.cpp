/*
 * Turns the touches of a frame into calls on the listeners of the object under each finger.
 * `Route` hands each touch to `RouteTouch`, which keeps one `Press` per finger from its beginning
 * to its end. `Begin` picks the target, `Move` decides between dragging and a long press, and
 * `End` releases and perhaps clicks. Drags and the wheel also go to the scroll views around the
 * target. Handlers may destroy objects, so references are tested again before use.
 */
#include "widgets/Pointer.h"

#include "engine/scene/Guard.h"
#include "platform/Input.h"
#include "platform/RunState.h"
#include "widgets/Canvas.h"
#include "widgets/HitBox.h"
#include "widgets/InputField.h"
#include "widgets/ScrollView.h"
#include "widgets/VisibleWidgets.h"

namespace vosk {
namespace {

/// How far a finger moves before it drags, and before it no longer clicks though nothing scrolls.
constexpr float kDragDistance = 10, kClickDistance = 20;

using Callback = void (PointerListener::*)(const PointerEvent&);

// `pressed` remembers who heard the press, for the release; other events ask the target for its
// running listeners anew. `canClick` only ever goes from true to false during a press.
struct Press {
    PointerEvent event;
    Vec2 lastDragPosition{0};
    double time = 0;
    Ref<SceneObject> target;
    std::vector<Ref<Component>> pressed;
    Ref<ScrollView> scrolled;
    bool isDragging = false, canClick = true, isLong = false;
};

// `current` points into `presses`; adding another finger to a map does not move the entry.
struct Routing {
    std::map<int, Press> presses;
    const PointerEvent* current = nullptr;
    std::function<SceneObject*(Vec2)> pickInWorld;
};
RunState<Routing> routing;

PointerListener* AsListener(Component* component) { return dynamic_cast<PointerListener*>(component); }

std::vector<Ref<Component>> ListenersOf(const SceneObject* object) {
    std::vector<Ref<Component>> listeners;
    if (!object) return listeners;
    for (Component* component : object->Components()) {
        if (component->IsRunning() && AsListener(component)) listeners.emplace_back(component);
    }
    return listeners;
}

// A listener destroyed by an earlier one in the list is skipped. One that was merely disabled
// meanwhile still gets the call.
void Deliver(const std::vector<Ref<Component>>& listeners, Callback callback, const PointerEvent& event) {
    for (const Ref<Component>& listener : listeners) {
        if (listener) Guarded(listener->ClassName(), [&] { (AsListener(listener)->*callback)(event); });
    }
}

/// The scroll view that the object's drags are aimed at, then those around it from the inside out.
std::vector<ScrollView*> ScrollViewsOf(const SceneObject* object) {
    std::vector<ScrollView*> views;
    for (; object; object = object->Parent()) {
        const auto* forwarder = object->Get<DragScrollView>();
        if (forwarder && forwarder->IsEnabled() && forwarder->Target()) views.push_back(forwarder->Target());
        if (auto* view = object->Get<ScrollView>()) views.push_back(view);
    }
    // Views that are not running are dropped last, whether they were found directly or through a
    // forwarder.
    std::erase_if(views, [](const ScrollView* view) { return !view->IsRunning(); });
    return views;
}

void Begin(Press& press) {
    press.event.start = press.lastDragPosition = press.event.position;
    press.time = Time::RealNow();
    press.target = Pointer::Pick(press.event.position);
    // The world is asked only when no widget was hit, and in pixels instead of canvas units.
    if (!press.target && routing->pickInWorld) press.target = routing->pickInWorld(press.event.screenPosition);
    InputField::BlurUnless(press.target);
    // All the views around the target are stopped, not just the innermost. `Catch` is true only
    // above its fast speed, so a list that creeps still lets the touch click.
    for (ScrollView* view : ScrollViewsOf(press.target)) {
        // A touch that catches a flung list only stops it.
        if (view->Catch()) press.canClick = false;
    }
    press.pressed = ListenersOf(press.target);
    Deliver(press.pressed, &PointerListener::OnPress, press.event);
}

void StartDrag(Press& press) {
    press.isDragging = true;
    const std::vector<Ref<Component>> listeners = ListenersOf(press.target);
    // When a listener keeps its drags no view scrolls, and the click stays possible up to
    // `kClickDistance`.
    const bool isKept = std::any_of(listeners.begin(), listeners.end(),
                                    [](const Ref<Component>& listener) { return AsListener(listener)->KeepsDrags(); });
    Deliver(listeners, &PointerListener::OnDragStart, press.event);
    if (isKept) return;
    // The innermost view that accepts the direction takes the drag for the rest of the press,
    // which ends the chance of a click.
    for (ScrollView* view : ScrollViewsOf(press.target)) {
        if (!view->TakesDrag(press.event.delta)) continue;
        press.scrolled = view;
        press.canClick = false;
        return view->BeginDrag();
    }
}

// Until the drag starts, `lastDragPosition` stays at the press. A finger at 4, 9, 13 and 15 units
// thus starts dragging with a delta of 13, followed by 2. If no view takes the drag, it can still
// click.
void Move(Press& press) {
    PointerEvent& event = press.event;
    event.delta = event.position - press.lastDragPosition;
    const float distance = glm::distance(event.position, event.start);
    if (distance > kClickDistance) press.canClick = false;
    if (!press.isDragging && distance > kDragDistance) StartDrag(press);
    if (press.isDragging) {
        press.lastDragPosition = event.position;
        if (event.delta != Vec2(0)) Deliver(ListenersOf(press.target), &PointerListener::OnDrag, event);
        // A resting finger passes a zero delta too, which lets the view's speed die down, so that
        // a pause before lifting does not fling the list.
        if (press.scrolled) press.scrolled->Drag(event.delta);
    } else if (!press.isLong && Time::RealNow() - press.time >= Pointer::kLongPressSeconds) {
        // The flag makes this happen once per press. A long press does not by itself prevent the
        // click.
        press.isLong = true;
        Deliver(ListenersOf(press.target), &PointerListener::OnLongPress, event);
    }
}

void End(const Press& press, bool isCanceled) {
    if (press.scrolled) press.scrolled->EndDrag();
    Deliver(press.pressed, &PointerListener::OnRelease, press.event);
    // The target is tested after the release, whose handlers may have destroyed it.
    if (isCanceled || !press.canClick || !press.target) return;
    // What was covered or lost its hit box since the press is not clicked.
    if (press.target->Get<HitBox>() && Pointer::Pick(press.event.start) != press.target &&
        Pointer::Pick(press.event.position) != press.target) {
        return;
    }
    // Both calls use one list, so a listener that the click disables still hears `OnAfterClick`.
    const std::vector<Ref<Component>> listeners = ListenersOf(press.target);
    Deliver(listeners, &PointerListener::OnClick, press.event);
    Deliver(listeners, &PointerListener::OnAfterClick, press.event);
}

void RouteTouch(const Touch& touch) {
    const bool begins = touch.phase == TouchPhase::kBegan;
    // A finger whose beginning was not seen, or whose press is over, is ignored.
    if (!begins && !routing->presses.contains(touch.fingerId)) return;
    Press& press = routing->presses[touch.fingerId];
    if (begins) {
        // If the finger's last press never ended, its listeners get their release now, without a
        // click. For a new entry this does nothing.
        End(press, true);
        press = {};
    }
    press.event.finger = touch.fingerId;
    press.event.screenPosition = touch.position;
    press.event.position = Canvas::FromScreen(touch.position);
    routing->current = &press.event;
    // The last touch of a press also goes through `Move`, so its final distance counts before
    // `End` decides on a click.
    begins ? Begin(press) : Move(press);
    if (touch.IsOver()) End(press, touch.phase == TouchPhase::kCanceled);
    // Cleared before the entry that it points into is erased.
    routing->current = nullptr;
    if (touch.IsOver()) routing->presses.erase(touch.fingerId);
}

void RouteWheel(float notches) {
    // An inner view with no room to scroll refuses the wheel, and the next one outwards is asked.
    for (ScrollView* view : ScrollViewsOf(Pointer::Pick(Canvas::FromScreen(Input::MousePosition())))) {
        if (view->TurnWheel(notches)) return;
    }
}

}  // namespace

const PointerEvent* Pointer::Current() { return routing->current; }

// Goes through the widgets from front to back. The first exact hit ends the search; the front-most
// near miss is returned if it lies on that object or if nothing is hit exactly.
SceneObject* Pointer::Pick(Vec2 point) {
    const VisibleList widgets = CollectVisibleWidgets();
    SceneObject* nearMiss = nullptr;
    // Whether the touch lands on `visible`, which then gives the answer.
    const auto isHit = [&](const VisibleWidget& visible, SceneObject*& hit) {
        SceneObject& object = visible.widget->Object();
        // The clip is tested in canvas units, so a part that is scrolled out of sight cannot be
        // hit.
        const HitBox* hitBox = visible.clip.Contains(point) ? object.Get<HitBox>() : nullptr;
        if (!hitBox || !hitBox->IsEnabled()) return false;
        const Box box = hitBox->LocalBox();
        const Vec2 local = visible.toCanvas.Inverse().Apply(point);
        if (box.Contains(local)) {
            // A small control wins over the ground it lies on, but not over a neighbour.
            const bool isGround = nearMiss && (nearMiss->IsWithin(object) || ListenersOf(&object).empty());
            hit = isGround ? nearMiss : &object;
            return true;
        }
        // A box 12 units too narrow grows by 6 on each side; a side that is long enough does not
        // grow.
        const Box enlarged = box.Grown(glm::max(Vec2(0), (HitBox::kMinTarget - box.Size()) / 2.0f));
        if (!nearMiss && !box.IsEmpty() && enlarged.Contains(local)) nearMiss = &object;
        return false;
    };
    SceneObject* hit = nullptr;
    std::vector<VisibleWidget> below;
    for (auto visible = widgets.rbegin(); visible != widgets.rend(); ++visible) {
        // A layer that stands for its widgets in the list is asked for them.
        if (visible->standsForBelow) {
            below.clear();
            CollectBelow(*visible, visible->clip, below);
            for (auto entry = below.rbegin(); entry != below.rend(); ++entry) {
                if (isHit(*entry, hit)) return hit;
            }
        }
        // The layer itself comes after the widgets it stands for, as it lies behind them.
        if (isHit(*visible, hit)) return hit;
    }
    return nearMiss;
}

// An empty function turns picking in the world off.
void Pointer::SetWorldPicker(std::function<SceneObject*(Vec2)> pick) { routing->pickInWorld = std::move(pick); }

void Pointer::Route() {
    // Copied, so that the loop does not depend on the input's own list while handlers run.
    const std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
    for (const Touch& touch : touches) RouteTouch(touch);
    if (Input::Wheel() != 0) RouteWheel(Input::Wheel());
}

}  // namespace vosk
