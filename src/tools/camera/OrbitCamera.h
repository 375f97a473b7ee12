#pragma once

#include "engine/Math.h"

namespace vosk {

class SceneObject;

/// How far a tool's camera may zoom and tilt, and how it sits on its arm.
struct OrbitLimits {
    /// The offset along the camera's forward axis; negative is behind the target.
    float nearestZoom = -2;
    float farthestZoom = -30;
    /// Degrees, while orbiting.
    float lowestPitch = 5;
    float highestPitch = 50;
    /// Raises (or lowers) the camera on its arm, in its own axes.
    float armLift = 0;
};

/// The camera of the test and editing scenes: it looks at a point from yaw and pitch angles and a zoom, and sits one
/// unit above that point.
struct OrbitCamera {
    static constexpr float kWheelStep = 1;
    /// Degrees for one unit of the mouse axes.
    static constexpr float kYawSpeed = 250 * 0.02f;
    static constexpr float kPitchSpeed = -120 * 0.02f;

    float yaw = 0;
    float pitch = 30;
    float zoom = -8;
    OrbitLimits limits;

    /// A turn away from the player comes nearer, towards the player goes further away.
    void Wheel(float notches);
    /// Turns by the mouse axes, within the pitch limits.
    void Orbit(Vec2 mouseAxes);
    Quat Rotation() const;
    Vec3 PositionFor(Vec3 target) const;
    void Place(SceneObject& camera, Vec3 target) const;
};

}  // namespace vosk
