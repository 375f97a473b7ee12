#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/Ray.h"
#include "engine/physics/Collider.h"

namespace vosk {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{};
    Vec3 normal{};
    float distance;
    /// On a mesh collider, where the ray met the mesh's texture: (0, 0) is its top left. Otherwise (0, 0).
    Vec2 textureCoord{0};
    ColliderKind kind = ColliderKind::kBox;
};

class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    static constexpr uint32_t kAllLayers = ~0u;

    /// The nearest hit among the running colliders whose layer's bit is in `layers`, triggers included.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                             uint32_t layers = kAllLayers);
    /// One hit for each collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                              uint32_t layers = kAllLayers);
};

}  // namespace vosk
