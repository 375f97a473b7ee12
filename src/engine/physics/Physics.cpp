/*
 * Casts a ray against the running colliders one after another. For each collider on a wanted layer
 * the ray is taken into its space, cut to the stretch near its bounds, and handed to its own
 * intersection as a segment. The nearest hit is the front of the full sorted list, so asking for
 * one costs as much as asking for all.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

namespace vosk {
namespace {

// One infinite or undefined component spoils the whole sum.
bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }

/// The range of distances at which the ray is within the bounds, widened a little so that it starts outside the shape.
std::optional<Vec2> Clip(Vec3 origin, Vec3 direction, const Bounds& bounds, float maxDistance) {
    constexpr float kMargin = 0.05f;
    if (bounds.IsEmpty() || !IsFinite(origin) || !IsFinite(direction)) return std::nullopt;
    Vec2 range(0, maxDistance);
    for (int axis = 0; axis < 3; ++axis) {
        // A direction of 0 on an axis gives infinities: between the two faces they leave the range
        // alone, outside them they empty it.
        const float enter = (bounds.min[axis] - kMargin - origin[axis]) / direction[axis];
        const float leave = (bounds.max[axis] + kMargin - origin[axis]) / direction[axis];
        range = {std::max(range.x, std::min(enter, leave)), std::min(range.y, std::max(enter, leave))};
    }
    // Even an unlimited ray gets a finite end from the bounds, which the segment needs.
    return range.x < range.y && std::isfinite(range.y) ? std::optional(range) : std::nullopt;
}

/// The ray is taken into the collider's space, so moving a collider costs nothing and any scale is exact.
std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance, Collider& collider) {
    const Mat4 toLocal = glm::inverse(collider.Object().WorldMatrix());
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - collider.center;
    // It is not made unit length again, so a distance along it is the same number in both spaces:
    // on an object scaled by 2 it is half as long.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    const std::optional<Vec2> range = Clip(origin, direction, collider.ShapeBounds(), maxDistance);
    if (!range) return std::nullopt;
    const std::optional<SegmentHit> hit =
        collider.Intersect(origin + direction * range->x, origin + direction * range->y);
    if (!hit) return std::nullopt;

    // The share counts along the clipped segment: 0.25 of a range from 2 to 6 is a distance of 3.
    const float distance = glm::mix(range->x, range->y, hit->share);
    // Normals go by the transposed inverse, which keeps them perpendicular to the surface under
    // uneven scale.
    const Vec3 normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * hit->normal);
    return RaycastHit{collider,       ray.origin + ray.direction * distance, normal, distance, hit->textureCoord,
                      collider.Kind()};
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layers) {
    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    std::vector<RaycastHit> hits;
    for (Collider* collider : Collider::Running()) {
        // The shift binds before the `&`: layer 3 passes when `layers` has the bit 0b1000.
        if ((layers >> collider->Object().Layer() & 1) == 0) continue;
        if (const std::optional<RaycastHit> hit = Cast(unit, maxDistance, *collider)) hits.push_back(*hit);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace vosk
