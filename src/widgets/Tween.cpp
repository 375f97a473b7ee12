/*
 * Advances a clock on each update, turns it into an eased share between two values, and hands the
 * mix to a subclass that writes it to the object. The Begin functions read the present value first
 * and restart the object's tween from there, so a new run takes over wherever the last had got.
 */
#include "widgets/Tween.h"

#include "widgets/Widget.h"

namespace vosk {
namespace {

// Halfway, at 0.5, in gives 0.25, out 0.75, and inout and linear 0.5.
float Eased(Tween::Ease ease, float t) {
    switch (ease) {
        case Tween::Ease::kIn:
            return t * t;
        case Tween::Ease::kOut:
            return t * (2 - t);
        case Tween::Ease::kInOut:
            return t * t * (3 - 2 * t);
        default:
            return t;
    }
}

}  // namespace

void Tween::Declare(ClassInfo& type) {
    VOSK_FIELDS(from, to, duration, delay);
    type.Enum("loop", &Tween::loop, {"once", "repeat", "pingpong"});
    type.Enum("ease", &Tween::ease, {"linear", "in", "out", "inout"});
    type.Field("finished", &Tween::onFinished);
}

void Tween::ResetToBeginning() {
    _elapsed = 0;
    Sample();
}

void Tween::Play() {
    ResetToBeginning();
    SetEnabled(true);
}

void Tween::Restart(Vec3 first, Vec3 last, float seconds) {
    from = first;
    to = last;
    duration = seconds;
    delay = 0;
    loop = Loop::kOnce;
    onFinished.Clear();
    ResetToBeginning();
    // Without a duration the sample above has already applied the last value, so nothing is left
    // to update.
    SetEnabled(seconds > 0);
}

void Tween::Sample() {
    // With a duration of 2, a delay of 1 and 4.5 elapsed, turns is 1.75: once gives 1, repeat
    // 0.75, pingpong 0.25.
    const double turns = duration > 0 ? std::max(0.0, _elapsed - delay) / duration : 1;
    const double share = loop == Loop::kOnce     ? std::min(turns, 1.0)
                         : loop == Loop::kRepeat ? std::fmod(turns, 1)
                                                 : 1 - std::abs(std::fmod(turns, 2) - 1);
    Apply(glm::mix(from, to, Eased(ease, static_cast<float>(share))));
}

void Tween::OnUpdate() {
    _elapsed += Time::UnscaledDelta();
    Sample();
    if (loop != Loop::kOnce || _elapsed < double(delay) + duration) return;
    // Disabled before the handlers run, so that one of them may call Play and leave it enabled.
    SetEnabled(false);
    onFinished.Invoke(*this);
}

void TweenPosition::Declare(ClassInfo&) {}

TweenPosition& TweenPosition::Begin(SceneObject& object, float seconds, Vec3 to) {
    // Pending layout may still move the object, so it is settled before the position is read.
    if (Widget* widget = Widget::Of(object)) widget->UpdateLayout();
    const Vec3 present = object.LocalPosition();
    TweenPosition& tween = object.GetOrAdd<TweenPosition>();
    tween.Restart(present, to, seconds);
    return tween;
}

void TweenScale::Declare(ClassInfo&) {}

TweenScale& TweenScale::Begin(SceneObject& object, float seconds, Vec3 to) {
    const Vec3 present = object.LocalScale();
    TweenScale& tween = object.GetOrAdd<TweenScale>();
    tween.Restart(present, to, seconds);
    return tween;
}

void TweenRotation::Declare(ClassInfo&) {}

void TweenAlpha::Declare(ClassInfo& type) { type.Requires<Widget>(); }

TweenAlpha& TweenAlpha::Begin(SceneObject& object, float seconds, float to) {
    const float present = object.GetOrAdd<Widget>().Alpha();
    TweenAlpha& tween = object.GetOrAdd<TweenAlpha>();
    tween.Restart(Vec3(present), Vec3(to), seconds);
    return tween;
}

void TweenAlpha::Apply(Vec3 value) { Widget::Of(Object())->SetAlpha(value.x); }

}  // namespace vosk
