#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <type_traits>

namespace vosk {

// Space is left-handed: x right, y up, z forward.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Plain values that copy as bytes: a declaration without an initialiser leaves them undefined, `{}` makes them zeros
// (a zero matrix or quaternion too); the identities are `Mat4(1)` and `Quat(1, 0, 0, 0)`.
static_assert(std::is_trivially_copyable_v<Vec2> && std::is_trivially_copyable_v<Vec3> &&
              std::is_trivially_copyable_v<Vec4> && std::is_trivially_copyable_v<Quat> &&
              std::is_trivially_copyable_v<Mat4>);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBBAA.
    static constexpr Color FromRgba(uint32_t rgba) {
        return {(rgba >> 24) / 255.0f, (rgba >> 16 & 255) / 255.0f, (rgba >> 8 & 255) / 255.0f, (rgba & 255) / 255.0f};
    }
    bool operator==(const Color&) const = default;
};

/// Truncates towards zero, saturating at the ends of `Int`; NaN gives 0.
template <class Int = int>
constexpr Int SaturatingCast(double value) {
    if (value != value) return 0;
    if (value <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (value >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

/// Scales, then rotates, then moves: from an object's space to its parent's.
inline Mat4 TransformMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

/// Degrees about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// `FromEuler({0, degrees, 0})` with one sine and cosine instead of three: equal, but a zero may differ in sign.
inline Quat YawRotation(float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0)); }
/// The inverse of `FromEuler`, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation that turns +z towards `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace vosk
