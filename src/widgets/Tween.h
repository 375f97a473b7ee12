#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// Runs a value of its object from `from` to `to` in real time while it is enabled, and disables itself at the end.
class Tween : public Component {
    VOSK_COMPONENT(Tween, Component)

public:
    enum class Loop { kOnce, kRepeat, kPingPong };
    enum class Ease { kLinear, kIn, kOut, kInOut };

    Vec3 from{0}, to{0};
    float duration = 1, delay = 0;
    Loop loop = Loop::kOnce;
    Ease ease = Ease::kLinear;
    Event onFinished;

    /// Rewinds and shows the first value; whether it is enabled stays as it is.
    void ResetToBeginning();
    /// Rewinds and enables it.
    void Play();

    void OnEnable() override { Sample(); }
    void OnUpdate() override;

protected:
    virtual void Apply(Vec3 value) = 0;
    /// Plays once with new ends. Without a duration it ends at once.
    void Restart(Vec3 first, Vec3 last, float seconds);

private:
    void Sample();

    double _elapsed = 0;
};

class TweenPosition : public Tween {
    VOSK_COMPONENT(TweenPosition, Tween)

public:
    /// From the object's present local position, replacing a tween of the same kind.
    static TweenPosition& Begin(SceneObject& object, float seconds, Vec3 to);

protected:
    void Apply(Vec3 value) override { Object().SetLocalPosition(value); }
};

class TweenScale : public Tween {
    VOSK_COMPONENT(TweenScale, Tween)

public:
    static TweenScale& Begin(SceneObject& object, float seconds, Vec3 to);

protected:
    void Apply(Vec3 value) override { Object().SetLocalScale(value); }
};

/// The value is Euler degrees.
class TweenRotation : public Tween {
    VOSK_COMPONENT(TweenRotation, Tween)

protected:
    void Apply(Vec3 value) override { Object().SetLocalEuler(value); }
};

/// Fades the object's widget, and so everything below it.
class TweenAlpha : public Tween {
    VOSK_COMPONENT(TweenAlpha, Tween)

public:
    static TweenAlpha& Begin(SceneObject& object, float seconds, float to);

protected:
    void Apply(Vec3 value) override;
};

}  // namespace vosk
