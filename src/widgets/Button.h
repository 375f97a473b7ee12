#pragma once

#include "engine/scene/Component.h"
#include "widgets/Pointer.h"

namespace vosk {

class Label;

/// Runs handlers for the touches on its object. A disabled button still keeps touches from what lies behind it.
class Button : public Component, public PointerListener {
    VOSK_COMPONENT(Button, Component)

public:
    Event onClick, onPress, onRelease, onDragStart;
    /// With handlers here, a long press is not a click.
    Event onLongPress;

    bool IsPressed() const { return _presses > 0; }
    /// Runs the click handlers as a tap would.
    void Click() { onClick.Invoke(*this); }
    /// The first label on or below it, or null.
    Label* Caption() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnPress(const PointerEvent&) override;
    void OnRelease(const PointerEvent&) override;
    void OnClick(const PointerEvent&) override;
    void OnLongPress(const PointerEvent&) override;
    void OnDragStart(const PointerEvent&) override { onDragStart.Invoke(*this); }

private:
    int _presses = 0;
    bool _wasLongPress = false;
};

/// Forwards one kind of touch on its object to a method named at run time. It can be disabled apart from a button.
class ButtonMessage : public Component, public PointerListener {
    VOSK_COMPONENT(ButtonMessage, Component)

public:
    enum class Trigger { kClick, kPress, kRelease };

    Trigger trigger = Trigger::kClick;
    /// Without one, the nearest object on or above this one that has the method.
    Ref<SceneObject> target;
    /// A declared method; empty for none.
    std::string function;

    /// False when no component has the method.
    bool Send();

    void OnPress(const PointerEvent&) override { SendOn(Trigger::kPress); }
    void OnRelease(const PointerEvent&) override { SendOn(Trigger::kRelease); }
    void OnClick(const PointerEvent&) override { SendOn(Trigger::kClick); }

private:
    void SendOn(Trigger happened);
};

}  // namespace vosk
