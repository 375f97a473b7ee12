#include "engine/render/Bounds.h"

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
}

bool Frustum::Touches(const Bounds& bounds) const {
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
