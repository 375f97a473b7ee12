/*
 * Computes an orbiting camera's place from yaw, pitch and zoom; Wheel and Orbit keep zoom and
 * pitch within limits.
 */
#include "tools/camera/OrbitCamera.h"

#include "engine/scene/SceneObject.h"

namespace vosk {

void OrbitCamera::Wheel(float notches) {
    if (notches < 0) zoom = std::max(zoom - kWheelStep, limits.farthestZoom);
    if (notches > 0) zoom = std::min(zoom + kWheelStep, limits.nearestZoom);
}

void OrbitCamera::Orbit(Vec2 mouseAxes) {
    yaw += mouseAxes.x * kYawSpeed;
    pitch = std::clamp(pitch + mouseAxes.y * kPitchSpeed, limits.lowestPitch, limits.highestPitch);
}

Quat OrbitCamera::Rotation() const { return FromEuler(Vec3(pitch, yaw, 0)); }

Vec3 OrbitCamera::PositionFor(Vec3 target) const {
    // Without rotation or lift, a zoom of -8 puts the camera at (0, 1, -8) for a target at the
    // origin.
    return Rotation() * Vec3(0, limits.armLift, zoom) + target + Vec3(0, 1, 0);
}

void OrbitCamera::Place(SceneObject& camera, Vec3 target) const {
    camera.SetRotation(Rotation());
    camera.SetPosition(PositionFor(target));
}

}  // namespace vosk
