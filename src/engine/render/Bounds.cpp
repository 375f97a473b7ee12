/*
 * Moves boxes through matrices and tells whether a box touches the volume of a view. The `Frustum`
 * constructor stores the same six planes in three layouts, one for each way of testing. Every test
 * takes the box corner farthest along a plane's normal and rejects the box when that corner lies
 * behind the plane, so the layouts have to agree.
 */
#include "engine/render/Bounds.h"

#include <algorithm>

#include "engine/Lanes.h"

namespace vosk {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box reports a center and size of zero, so without this it would become a point at
    // the matrix's translation.
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Absolute columns add up the farthest reach on each axis: halves of 1 on x and y, turned 45
    // degrees about z, reach 0.707 + 0.707 = 1.414.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // Inside means -w <= x <= w in clip space, hence w + x >= 0 and w - x >= 0. The planes
        // stay unnormalized, since only the sign of a sum counts.
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
    for (size_t i = 0; i < 8; ++i) {
        // Lanes 6 and 7 repeat planes 0 and 1, which fills the second group of four without
        // changing the answer.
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

#if defined(VOSK_LANES)

namespace {

using lanes::Lanes;

/// `max` in the lanes that `atMax` marks, `min` in the others.
[[gnu::always_inline]] inline Lanes Choose(const lanes::Ints& atMax, float max, float min) {
    return lanes::Select(atMax, Lanes{max, max, max, max}, Lanes{min, min, min, min});
}

}  // namespace

#endif

bool Frustum::Touches(const Bounds& bounds) const {
#if defined(VOSK_LANES)
    using lanes::Load;
    using lanes::LoadInts;
    if (bounds.IsEmpty()) return false;
    // Four planes at a time, each with the sums of the plain loop in the same order, so that both agree.
    lanes::Ints missed{};
    for (size_t first = 0; first < 8; first += 4) {
        const Lanes x = Choose(LoadInts(_across.atMaxX + first), bounds.max.x, bounds.min.x);
        const Lanes y = Choose(LoadInts(_across.atMaxY + first), bounds.max.y, bounds.min.y);
        const Lanes z = Choose(LoadInts(_across.atMaxZ + first), bounds.max.z, bounds.min.z);
        const Lanes farthest =
            ((Load(_across.x + first) * x + Load(_across.y + first) * y) + Load(_across.z + first) * z) +
            Load(_across.w + first);
        // Negating `>=` counts a NaN sum as a miss, as `TouchesPlainly` does.
        missed |= ~(farthest >= 0);
    }
    return lanes::SignBits(missed) == 0;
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
