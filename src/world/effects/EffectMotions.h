#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// Spins about the vertical.
class Rotate : public Component {
    VOSK_COMPONENT(Rotate, Component)

public:
    void OnStart() override { angle = Object().Euler(); }
    void OnUpdate() override;

private:
    Vec3 angle{0};
};

class FacingCamera : public Component {
    VOSK_COMPONENT(FacingCamera, Component)

public:
    void OnUpdate() override;
};

/// Only holds a direction.
class VectorToRotation : public Component {
    VOSK_COMPONENT(VectorToRotation, Component)

    Vec3 ViewVector{0, 0, 1};
};

/// Only a marker.
class EffectScaleMatching : public Component {
    VOSK_COMPONENT(EffectScaleMatching, Component)
};

/// Lifts the target marker's first child above the bone that the marker hangs on.
class TargetEffect : public Component {
    VOSK_COMPONENT(TargetEffect, Component)

public:
    void OnStart() override;
};

/// Makes batches of copies of its templates, scattered around it.
class MultipleObjectsMake : public Component {
    VOSK_COMPONENT(MultipleObjectsMake, Component)

public:
    void OnStart() override { m_Time = m_Time2 = Time::Now(); }
    void OnUpdate() override;

private:
    std::vector<Ref<SceneObject>> m_makeObjs;
    float m_startDelay = 0, m_makeDelay = 0;
    int32_t m_makeCount = 0;
    Vec3 m_randomPos{0}, m_randomRot{0}, m_randomScale{0};

    /// When it started, and when it made the last batch.
    double m_Time = 0, m_Time2 = 0;
    int32_t m_count = 0;
};

/// A bone that lags behind its parent like a spring.
class JiggleBoneMax : public Component {
    VOSK_COMPONENT(JiggleBoneMax, Component)

public:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    bool debugMode = true;
    Vec3 boneAxis{0, 0, 1};
    float targetDistance = 2;
    float bStiffness = 0.1f, bMass = 0.9f, bDamping = 0.75f, bGravity = 0;
    bool SquashAndStretch = false;
    float sideStretch = 0.15f, frontStretch = 0.2f;

    Vec3 _reach{0}, _dynamicPosition{0}, _velocity{0};
};

}  // namespace vosk
