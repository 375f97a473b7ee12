/*
 * Turns pointer callbacks into events that handlers subscribe to, or into a call of a method by
 * its name. Button remembers between callbacks whether the touch became a long press, which
 * decides if the click that follows counts. ButtonMessage keeps no such state and acts on the one
 * trigger it is set to.
 */
#include "widgets/Button.h"

#include "widgets/HitBox.h"
#include "widgets/Label.h"
#include "widgets/Skin.h"

namespace vosk {

void Button::Declare(ClassInfo& type) {
    type.Requires<HitBox>();
    type.Field("click", &Button::onClick);
    type.Field("press", &Button::onPress);
    type.Field("release", &Button::onRelease);
    type.Field("dragStart", &Button::onDragStart);
    type.Field("longPress", &Button::onLongPress);
    type.Attribute("buttonEnabled", &Button::SetEnabled);
}

Label* Button::Caption() const { return Object().GetInChildren<Label>(); }

void Button::OnEnable() { Skin::Refresh(Object()); }

void Button::OnDisable() { Skin::Refresh(Object()); }

void Button::OnPress(const PointerEvent&) {
    // Counted rather than flagged, so that with two touches down the button stays pressed until
    // both are released.
    ++_presses;
    _wasLongPress = false;
    onPress.Invoke(*this);
}

void Button::OnRelease(const PointerEvent&) {
    --_presses;
    onRelease.Invoke(*this);
}

void Button::OnClick(const PointerEvent&) {
    // Only a touch is held back after a long press; a direct call of Click still runs the
    // handlers.
    if (!_wasLongPress) Click();
}

void Button::OnLongPress(const PointerEvent&) {
    // Without long press handlers this stays false, and a long touch still ends as a click.
    _wasLongPress = !onLongPress.IsEmpty();
    onLongPress.Invoke(*this);
}

void ButtonMessage::Declare(ClassInfo& type) {
    type.Enum("trigger", &ButtonMessage::trigger, {"click", "press", "release"});
    type.Field("target", &ButtonMessage::target, true);
    type.Field("function", &ButtonMessage::function);
}

bool ButtonMessage::Send() {
    // The method may aim this message elsewhere.
    const std::string method = function;
    // A set target is the only object tried. Otherwise the search climbs through the parents, and
    // the first component that accepts the call ends it.
    for (SceneObject* object = target ? target.Get() : &Object(); object;
         object = target ? nullptr : object->Parent()) {
        for (Component* component : object->Components()) {
            if (component->CallByName(method, {}, this)) return true;
        }
    }
    return false;
}

void ButtonMessage::SendOn(Trigger happened) {
    if (happened != trigger || function.empty()) return;
    if (!Send()) Debug::LogError("{}: nothing has the method {}", Object().Path(), function);
}

}  // namespace vosk
