#pragma once

#include "engine/assets/Asset.h"
#include "engine/physics/Collider.h"

namespace vosk {
struct Mesh;
}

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

    /// Three corners for each triangle, and either no texture coordinates or one for each corner. Throws
    /// `std::runtime_error` when there are no corners, they are not finite, or the coordinates do not match them.
    explicit CollisionMesh(std::vector<Vec3> corners, std::vector<Vec2> textureCoords = {});
    /// The triangles of a ready-made mesh, with its texture coordinates.
    static std::shared_ptr<CollisionMesh> FromMesh(const Mesh& mesh);
    ~CollisionMesh();

    const Bounds& GetBounds() const { return _bounds; }
    std::optional<SegmentHit> Intersect(Vec3 from, Vec3 to);

private:
    struct Tree;

    /// Blends the coordinates of the triangle whose corners start at `first`.
    Vec2 TextureCoordAt(Vec3 point, size_t first) const;

    std::vector<Vec3> _corners;
    std::vector<Vec2> _textureCoords;
    Bounds _bounds;
    std::unique_ptr<Tree> _tree;
};

}  // namespace vosk
