#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace vosk::content {

constexpr float kTurn = 6.2831853f;

/// Chance that is the same on every machine, so that packing is repeatable.
class Dice {
public:
    explicit Dice(uint32_t seed) : _state(seed) {}

    float Between(float low, float high);
    bool Chance(float odds) { return Between(0, 1) < odds; }
    size_t Below(size_t count);

private:
    uint32_t _state;
};

/// A value in [-1, 1] that depends only on the point, to the millimetre.
float Speckle(Vec3 point, uint32_t seed = 0);
/// Smooth noise in [-1, 1] with features about `size` across.
float Noise(Vec2 point, float size, uint32_t seed = 0);

/// 0 at `from` and 1 at `to`, eased in between; `from` may be the greater.
float Ramp(float from, float to, float value);
/// The direction on the ground, as (x, z), of a yaw in degrees.
Vec2 Heading(float degrees);

}  // namespace vosk::content
