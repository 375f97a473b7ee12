/*
 * Makes repeatable randomness by scrambling integers. `Dice` steps through a sequence, so each
 * draw changes the later ones, while `Speckle` and `Noise` keep no state and depend on their
 * arguments alone.
 */
#include "content/art/kit/Noise.h"

namespace vosk::content {
namespace {

uint32_t Scramble(uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return bits ^ bits >> 16;
}

float Unit(uint32_t bits) { return (bits >> 8) / 16777216.0f; }

float Lattice(int x, int y, uint32_t seed) { return Unit(Scramble(x + Scramble(y + Scramble(seed + 1)))) * 2 - 1; }

int Millimetres(float metres) { return SaturatingCast(std::round(metres * 1000)); }

}  // namespace

float Dice::Between(float low, float high) {
    _state += 0x9e3779b9u;
    return low + (high - low) * Unit(Scramble(_state));
}

// A count of 0 gives 0, since `count - 1` then wraps to the greatest value.
size_t Dice::Below(size_t count) { return std::min(count - 1, SaturatingCast<size_t>(Between(0, count))); }

// Rounding to millimetres gives vertices that all but coincide the same value, so `Rough` moves
// them together.
float Speckle(Vec3 point, uint32_t seed) {
    return Lattice(Millimetres(point.x), Millimetres(point.z), Scramble(seed) + Millimetres(point.y));
}

float Noise(Vec2 point, float size, uint32_t seed) {
    point /= size;
    // Floor, unlike truncation, also works below zero: -0.3 lies in cell -1, at 0.7 across.
    const Vec2 cell = glm::floor(point);
    const int x = SaturatingCast(cell.x), y = SaturatingCast(cell.y);
    const float across = Ramp(0, 1, point.x - cell.x);
    return glm::mix(glm::mix(Lattice(x, y, seed), Lattice(x + 1, y, seed), across),
                    glm::mix(Lattice(x, y + 1, seed), Lattice(x + 1, y + 1, seed), across),
                    Ramp(0, 1, point.y - cell.y));
}

// The ends must differ. From 1 to 0, the value 0.25 gives t = 0.75 and a result of about 0.84.
float Ramp(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Vec2 Heading(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

}  // namespace vosk::content
