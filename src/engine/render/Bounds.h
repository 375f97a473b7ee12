#pragma once

#include <array>

#include "engine/Lanes.h"
#include "engine/Math.h"

namespace vosk {

/// An axis-aligned box; empty until something is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }

    void Add(Vec3 point, float radius = 0) {
        min = glm::min(min, point - radius);
        max = glm::max(max, point + radius);
    }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    Bounds Transformed(const Mat4& matrix) const;
};

/// The volume that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May also accept a box that lies just outside a corner.
    bool Touches(const Bounds& bounds) const;
    /// What `Touches` answers for each of four boxes, as bit i for `boxes[i]`: one plane at a time against the four,
    /// with the same sums as the plain loop, which costs far less a box than four planes at a time against one. Inlined
    /// into the culling loops, which ask it for every renderer of a frame, and unrolled, so that the boxes' numbers and
    /// the planes stay in registers in place of going to and from the stack for each group of four.
    [[gnu::always_inline]] unsigned TouchesFour(const Bounds* const (&boxes)[4]) const;
    /// The same answer, plane by plane in ordinary code: the reference, and the way where the compiler offers no
    /// vector registers.
    bool TouchesPlainly(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes{};
    /// The planes across: each coordinate of eight planes, the last two repeating the first two, and for each plane
    /// and axis whether the box's farthest corner lies at its maximum.
    struct Across {
        alignas(16) float x[8], y[8], z[8], w[8];
        alignas(16) int32_t atMaxX[8], atMaxY[8], atMaxZ[8];
    } _across;
    /// Each plane's coordinates, each repeated four times, for testing four boxes at once; and for each plane and axis
    /// whether the boxes' farthest corners lie at their maximum.
    struct Repeated {
        alignas(16) float coordinates[6][4][4];
        bool atMax[6][3];
    } _repeated;
};

inline unsigned Frustum::TouchesFour(const Bounds* const (&boxes)[4]) const {
#if defined(VOSK_LANES)
    using lanes::Lanes;
    using lanes::Load;
    static_assert(sizeof(Bounds) == 6 * sizeof(float));
    // One box in each lane: the first four numbers of each box, and its last four, turned across.
    Lanes low[4], high[4];
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
        const float* const box = reinterpret_cast<const float*>(boxes[k]);
        low[k] = Load(box);
        high[k] = Load(box + 2);
    }
    Lanes lowRows[4], highRows[4];
    lanes::Transpose(low, lowRows);
    lanes::Transpose(high, highRows);
    const Lanes &minX = lowRows[0], &minY = lowRows[1], &minZ = lowRows[2], &maxX = lowRows[3];
    const Lanes &maxY = highRows[2], &maxZ = highRows[3];
    // An empty box touches nothing.
    lanes::Ints touched = ~(minX > maxX);
#pragma GCC unroll 6
    for (size_t i = 0; i < 6; ++i) {
        const float(&plane)[4][4] = _repeated.coordinates[i];
        const bool(&atMax)[3] = _repeated.atMax[i];
        // The farthest corner along the plane's normal is the same for all four boxes.
        const Lanes farthest =
            ((Load(plane[0]) * (atMax[0] ? maxX : minX) + Load(plane[1]) * (atMax[1] ? maxY : minY)) +
             Load(plane[2]) * (atMax[2] ? maxZ : minZ)) +
            Load(plane[3]);
        touched &= farthest >= 0;
    }
    return lanes::SignBits(touched);
#else
    unsigned touched = 0;
    for (unsigned i = 0; i < 4; ++i) touched |= TouchesPlainly(*boxes[i]) ? 1u << i : 0u;
    return touched;
#endif
}

}  // namespace vosk
