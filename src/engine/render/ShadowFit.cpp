#include "engine/render/ShadowFit.h"

namespace vosk {
namespace {

/// How far towards the sun a caster may stand from what it shades.
constexpr float kCasterReach = 40;
constexpr float kSizeStep = 4;

/// The near plane's corners, and the points where their rays reach the distance or the floor.
Bounds SeenVolume(const DrawList& list, const Mat4& toSun, float distance, float floorHeight) {
    const Mat4 toWorld = glm::inverse(list.projection * list.view);
    const auto unproject = [&](Vec2 corner, float z) {
        const Vec4 point = toWorld * Vec4(corner, z, 1);
        return Vec3(point) / point.w;
    };
    Bounds volume;
    // The sides are sampled too: where a side meets both the floor and the distance it is at its widest.
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, -0.5f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            const Vec3 start = unproject({x, y}, -1), ray = unproject({x, y}, 1) - start;
            float share = std::min(distance / glm::dot(ray, list.Forward()), 1.0f);
            if (ray.y < 0 && start.y > floorHeight) share = std::min(share, (floorHeight - start.y) / ray.y);
            volume.Add(Vec3(toSun * Vec4(start, 1)));
            volume.Add(Vec3(toSun * Vec4(start + ray * share, 1)));
        }
    }
    return volume;
}

}  // namespace

ShadowPlan FitShadowMap(const DrawList& list, Vec3 sunDirection, float distance, float floorHeight, int mapSize) {
    const Vec3 up = std::abs(sunDirection.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Mat4 toSun = glm::lookAt(Vec3(0), sunDirection, up);
    const Bounds volume = SeenVolume(list, toSun, distance, floorHeight);

    const Vec2 size = glm::ceil((Vec2(volume.Size()) + 1.0f) / kSizeStep) * kSizeStep;
    const Vec2 texel = size / static_cast<float>(mapSize);
    const Vec2 low = glm::floor((Vec2(volume.Center()) - size / 2.0f) / texel) * texel, high = low + size;
    const Mat4 projection = glm::ortho(low.x, high.x, low.y, high.y, volume.min.z - kCasterReach, volume.max.z + 1);
    return {projection * toSun, std::max(texel.x, texel.y), distance};
}

}  // namespace vosk
