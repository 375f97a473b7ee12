#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// A body that falls and is pushed, and stops against the colliders around it. It moves by the bounds of the first
/// collider on its object (a point without one) and keeps its rotation: a force off its centre does not turn it.
class Rigidbody : public Component {
    VOSK_COMPONENT(Rigidbody, Component)

public:
    static constexpr float kGravity = -9.81f;

    Vec3 velocity{0};
    float mass = 1;
    bool useGravity = true;

    /// Acts over the next fixed step.
    void AddForce(Vec3 force) { _force += force; }
    /// The same; `point`, in the world, plays no part, since the body does not turn.
    void AddForceAtPosition(Vec3 force, Vec3 point);

    void OnFixedUpdate() override;

private:
    /// Half the size of the body in the world, and where its middle is from the object's position.
    std::pair<Vec3, Vec3> Extent() const;

    Vec3 _force{0};
};

}  // namespace vosk
