#include "engine/render/Bounds.h"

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
