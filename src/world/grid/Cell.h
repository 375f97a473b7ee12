#pragma once

#include <array>
#include <cmath>

#include "engine/Math.h"

namespace vosk {

/// Clockwise, with z pointing up the screen.
enum DirectionEnum : int32_t {
    kDirectionLeftTop,
    kDirectionTop,
    kDirectionRightTop,
    kDirectionRight,
    kDirectionRightDown,
    kDirectionDown,
    kDirectionLeftDown,
    kDirectionLeft,
    eDirectionMax,
};

/// One square of the world's grid.
struct Cell {
    /// Far outside any map, and small enough that sums of cells cannot overflow.
    static constexpr int32_t kLimit = 1 << 20;

    int32_t x = 0, z = 0;

    /// The cell under a point given as (x, z).
    static Cell Of(Vec2 point) { return {Floor(point.x), Floor(point.y)}; }
    static Cell Of(Vec3 point) { return {Floor(point.x), Floor(point.z)}; }

    Vec2 ToVec2() const { return {x, z}; }
    Vec3 AtHeight(float y) const { return {x, y, z}; }

    Cell operator+(Cell offset) const { return {x + offset.x, z + offset.z}; }
    bool operator==(const Cell&) const = default;

private:
    static int32_t Floor(float value) { return glm::clamp(SaturatingCast(std::floor(value)), -kLimit, kLimit); }
};

/// In `DirectionEnum` order.
inline constexpr std::array<Cell, eDirectionMax> kNeighbourOffsets{
    {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}}};

/// (0, 0) for anything but the eight directions.
inline Cell OffsetOf(int32_t direction) {
    return direction >= 0 && direction < eDirectionMax ? kNeighbourOffsets[static_cast<size_t>(direction)] : Cell{};
}

/// In king's moves. Heights and fractions do not count.
inline int32_t GridDistance(Vec3 a, Vec3 b) {
    return glm::max(SaturatingCast(std::abs(a.x - b.x)), SaturatingCast(std::abs(a.z - b.z)));
}

}  // namespace vosk
