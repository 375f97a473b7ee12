/*
 * Converts between Euler angles in degrees and quaternions, and builds rotations from a facing
 * direction.
 */
#include "engine/Math.h"

#include <cmath>

namespace vosk {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    Vec3 angles(std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f)), 0, 0);
    if (std::abs(m[2][1]) < 0.99999f) {
        angles.y = std::atan2(m[2][0], m[2][2]);
        angles.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 or 270 degrees, y and z turn about one axis, so z stays 0 and y takes the
        // whole turn.
        angles.y = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    // The negated test also sends a NaN `forward` to the identity.
    if (!(glm::dot(forward, forward) > 1e-12f)) return Quat(1, 0, 0, 0);
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    const Vec3 x = glm::dot(side, side) > 1e-12f ? glm::normalize(side) : Vec3(1, 0, 0);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace vosk
