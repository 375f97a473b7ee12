#pragma once

#include "engine/assets/Asset.h"
#include "engine/physics/Collider.h"

namespace vosk {

// The shapes are centred on the origin. A segment that starts inside one does not hit it.
std::optional<SegmentHit> IntersectBox(Vec3 size, Vec3 from, Vec3 to);
/// Without a shaft, it is a sphere.
std::optional<SegmentHit> IntersectCapsule(float radius, float shaft, Vec3 from, Vec3 to);

/// Triangles with a search tree, which is built for the first ray that needs it.
class CollisionMesh {
public:
    static constexpr std::string_view kAssetExtensions = ".glb .gltf";
    static std::shared_ptr<CollisionMesh> LoadAsset(AssetFile& file);

    /// Three corners for each triangle. Throws `std::runtime_error` when there are none or they are not finite.
    explicit CollisionMesh(std::vector<Vec3> corners);
    ~CollisionMesh();

    const Bounds& GetBounds() const { return _bounds; }
    std::optional<SegmentHit> Intersect(Vec3 from, Vec3 to);

private:
    struct Tree;

    std::vector<Vec3> _corners;
    Bounds _bounds;
    std::unique_ptr<Tree> _tree;
};

}  // namespace vosk
