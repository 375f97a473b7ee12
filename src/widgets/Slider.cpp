/*
 * Keeps a value from 0 to 1 in step with a fill and a thumb, and lets a pointer change it. Presses
 * and drags become a share of the track and pass through SetValue, which clamps and snaps;
 * listeners hear of it only if the value then differs.
 */
#include "widgets/Slider.h"

#include "widgets/HitBox.h"
#include "widgets/Sprite.h"

namespace vosk {

void ProgressBar::Declare(ClassInfo& type) {
    type.Field("value", &ProgressBar::_value);
    type.Field("steps", &ProgressBar::_steps);
    type.Field("vertical", &ProgressBar::_isVertical);
    VOSK_OPTIONAL_FIELDS(_fill, _thumb);
}

void ProgressBar::SetValue(float value) {
    _value = value > 0 ? std::min(value, 1.0f) : 0;
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25.
    if (_steps > 1) _value = std::round(_value * float(_steps - 1)) / float(_steps - 1);
    if (_fill) _fill->SetFillAmount(_value);
    if (_thumb) _thumb->SetAnchor(_isVertical ? Vec2(0.5f, 1 - _value) : Vec2(_value, 0.5f));
}

void ProgressBar::SetSteps(int steps) {
    _steps = steps;
    SetValue(_value);
}

void Slider::Declare(ClassInfo& type) {
    type.Requires<HitBox>();
    type.Field("change", &Slider::onChange);
    type.Field("release", &Slider::onRelease);
}

void Slider::OnPress(const PointerEvent& event) {
    const int axis = _isVertical;
    const Box thumb = _thumb ? _thumb->CanvasBox() : Box();
    const bool holdsThumb =
        _thumb && event.position[axis] >= thumb.min[axis] && event.position[axis] <= thumb.max[axis];
    // Remembering where the thumb was gripped keeps it from jumping under the finger; a press
    // beside it centres it there at once.
    _grip = holdsThumb ? event.position[axis] - thumb.Center()[axis] : 0;
    if (!holdsThumb) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const int axis = _isVertical;
    const Box track = Widget::Of(Object())->CanvasBox();
    const float thumb = _thumb ? _thumb->CanvasBox().Size()[axis] : 0;
    // The thumb's centre travels the track less one thumb length: on a track from 100 to 300 with
    // a thumb of 40, position 200 gives 80 / 160 = 0.5.
    const float share = (event.position[axis] - _grip - track.min[axis] - thumb / 2) / (track.Size()[axis] - thumb);
    const float before = Value();
    SetValue(_isVertical ? 1 - share : share);
    if (Value() != before) onChange.Invoke(*this);
}

void ScrollBar::Declare(ClassInfo&) {}

void ScrollBar::Show(float value, float shownShare) {
    const bool isNeeded = shownShare < 1;
    // SetValue does not run onChange, so showing a value is not taken for the player's input.
    SetValue(value);
    if (_thumb) _thumb->SetLength(_isVertical, Length::Share(std::min(shownShare, 1.0f)));
    Widget::Of(Object())->SetAlpha(isNeeded ? 1 : 0);
    Object().Get<HitBox>()->SetEnabled(isNeeded);
}

float ScrollBar::Alpha() const { return Widget::Of(Object())->Alpha(); }

}  // namespace vosk
