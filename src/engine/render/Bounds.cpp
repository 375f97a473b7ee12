#include "engine/render/Bounds.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vosk {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
    for (size_t i = 0; i < 8; ++i) {
        const Vec4& plane = _planes[i % 6];
        _across.x[i] = plane.x;
        _across.y[i] = plane.y;
        _across.z[i] = plane.z;
        _across.w[i] = plane.w;
        _across.atMaxX[i] = plane.x > 0 ? -1 : 0;
        _across.atMaxY[i] = plane.y > 0 ? -1 : 0;
        _across.atMaxZ[i] = plane.z > 0 ? -1 : 0;
    }
    for (size_t i = 0; i < 6; ++i) {
        for (int axis = 0; axis < 4; ++axis) std::fill_n(_repeated.coordinates[i][axis], 4, _planes[i][axis]);
        for (int axis = 0; axis < 3; ++axis) _repeated.atMax[i][axis] = _planes[i][axis] > 0;
    }
}

#if defined(__GNUC__)

namespace {

// Four floats, or four integers, in one of the processor's vector registers, where the compiler offers them.
using Lanes = float __attribute__((vector_size(16)));
using IntLanes = int32_t __attribute__((vector_size(16)));

template <class T>
T Load(const void* from) {
    T lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

/// `max` in the lanes that `atMax` marks, `min` in the others.
Lanes Choose(IntLanes atMax, float max, float min) {
    const IntLanes maxBits = IntLanes{} + std::bit_cast<int32_t>(max),
                   minBits = IntLanes{} + std::bit_cast<int32_t>(min);
    return std::bit_cast<Lanes>((atMax & maxBits) | (~atMax & minBits));
}

}  // namespace

#endif

bool Frustum::Touches(const Bounds& bounds) const {
#if defined(__GNUC__)
    if (bounds.IsEmpty()) return false;
    // Four planes at a time, each with the sums of the plain loop in the same order, so that both agree.
    IntLanes missed{};
    for (size_t first = 0; first < 8; first += 4) {
        const Lanes x = Choose(Load<IntLanes>(_across.atMaxX + first), bounds.max.x, bounds.min.x);
        const Lanes y = Choose(Load<IntLanes>(_across.atMaxY + first), bounds.max.y, bounds.min.y);
        const Lanes z = Choose(Load<IntLanes>(_across.atMaxZ + first), bounds.max.z, bounds.min.z);
        const Lanes farthest = ((Load<Lanes>(_across.x + first) * x + Load<Lanes>(_across.y + first) * y) +
                                Load<Lanes>(_across.z + first) * z) +
                               Load<Lanes>(_across.w + first);
        missed |= ~(farthest >= 0);
    }
#if defined(__SSE__)
    // The sign bits of the four lanes in one step, where reading each lane out costs three.
    return __builtin_ia32_movmskps(std::bit_cast<Lanes>(missed)) == 0;
#else
    return (missed[0] | missed[1] | missed[2] | missed[3]) == 0;
#endif
#else
    return TouchesPlainly(bounds);
#endif
}

unsigned Frustum::TouchesFour(const Bounds* const (&boxes)[4]) const {
#if defined(__GNUC__)
    static_assert(sizeof(Bounds) == 6 * sizeof(float));
    // One box in each lane: the first four numbers of each box, and its last four, turned across.
    Lanes low[4], high[4];
    for (int k = 0; k < 4; ++k) {
        const char* const box = reinterpret_cast<const char*>(boxes[k]);
        low[k] = Load<Lanes>(box);
        high[k] = Load<Lanes>(box + 2 * sizeof(float));
    }
    const Lanes lowFirst = __builtin_shufflevector(low[0], low[1], 0, 4, 1, 5),
                lowThird = __builtin_shufflevector(low[2], low[3], 0, 4, 1, 5);
    const Lanes lowSecond = __builtin_shufflevector(low[0], low[1], 2, 6, 3, 7),
                lowFourth = __builtin_shufflevector(low[2], low[3], 2, 6, 3, 7);
    const Lanes highSecond = __builtin_shufflevector(high[0], high[1], 2, 6, 3, 7),
                highFourth = __builtin_shufflevector(high[2], high[3], 2, 6, 3, 7);
    const Lanes minX = __builtin_shufflevector(lowFirst, lowThird, 0, 1, 4, 5),
                minY = __builtin_shufflevector(lowFirst, lowThird, 2, 3, 6, 7);
    const Lanes minZ = __builtin_shufflevector(lowSecond, lowFourth, 0, 1, 4, 5),
                maxX = __builtin_shufflevector(lowSecond, lowFourth, 2, 3, 6, 7);
    const Lanes maxY = __builtin_shufflevector(highSecond, highFourth, 0, 1, 4, 5),
                maxZ = __builtin_shufflevector(highSecond, highFourth, 2, 3, 6, 7);
    // An empty box touches nothing.
    IntLanes touched = ~(minX > maxX);
    for (size_t i = 0; i < 6; ++i) {
        const float(&plane)[4][4] = _repeated.coordinates[i];
        const bool(&atMax)[3] = _repeated.atMax[i];
        // The farthest corner along the plane's normal is the same for all four boxes.
        const Lanes farthest =
            ((Load<Lanes>(plane[0]) * (atMax[0] ? maxX : minX) + Load<Lanes>(plane[1]) * (atMax[1] ? maxY : minY)) +
             Load<Lanes>(plane[2]) * (atMax[2] ? maxZ : minZ)) +
            Load<Lanes>(plane[3]);
        touched &= farthest >= 0;
    }
#if defined(__SSE__)
    return static_cast<unsigned>(__builtin_ia32_movmskps(std::bit_cast<Lanes>(touched)));
#else
    return (touched[0] ? 1u : 0u) | (touched[1] ? 2u : 0u) | (touched[2] ? 4u : 0u) | (touched[3] ? 8u : 0u);
#endif
#else
    unsigned touched = 0;
    for (unsigned i = 0; i < 4; ++i) touched |= TouchesPlainly(*boxes[i]) ? 1u << i : 0u;
    return touched;
#endif
}

bool Frustum::TouchesPlainly(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    for (const Vec4& plane : _planes) {
        const float farthest = plane.x * (plane.x > 0 ? bounds.max.x : bounds.min.x) +
                               plane.y * (plane.y > 0 ? bounds.max.y : bounds.min.y) +
                               plane.z * (plane.z > 0 ? bounds.max.z : bounds.min.z) + plane.w;
        if (!(farthest >= 0)) return false;
    }
    return true;
}

}  // namespace vosk
