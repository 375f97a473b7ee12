#pragma once

#include "widgets/Pointer.h"
#include "widgets/Widget.h"

namespace vosk {

class Sprite;

/// Shows a value from 0 to 1 as the fill of a sprite, and moves a thumb along with it.
class ProgressBar : public Component {
    VOSK_COMPONENT(ProgressBar, Component)

public:
    float Value() const { return _value; }
    /// Clamped and put on the nearest step; NaN is 0. It does not notify.
    void SetValue(float value);
    /// The number of positions, both ends included; fewer than 2 allow any value.
    void SetSteps(int steps);

    void OnCreate() override { SetValue(_value); }

protected:
    Ref<Sprite> _fill;
    Ref<Widget> _thumb;
    /// A vertical one has 0 at the top.
    bool _isVertical = false;

private:
    float _value = 0;
    int _steps = 0;
};

class Slider : public ProgressBar, public PointerListener {
    VOSK_COMPONENT(Slider, ProgressBar)

public:
    /// Runs when the player changes the value.
    Event onChange;
    Event onRelease;

    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnRelease(const PointerEvent&) override { onRelease.Invoke(*this); }
    bool KeepsDrags() const override { return true; }

private:
    /// From the centre of the thumb to the finger that holds it.
    float _grip = 0;
};

/// A slider whose thumb stands for the shown part of a scroll view.
class ScrollBar : public Slider {
    VOSK_COMPONENT(ScrollBar, Slider)

public:
    /// With everything in view, its alpha is 0 and it takes no touches.
    void Show(float value, float shownShare);
    float Alpha() const;
    bool IsVertical() const { return _isVertical; }
};

}  // namespace vosk
