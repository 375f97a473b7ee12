#pragma once

#include <optional>

#include "engine/Math.h"
#include "engine/assets/Asset.h"

namespace vosk {

/// The walkable ground of one map, in world space.
class NavMeshData {
public:
    static constexpr std::string_view kAssetExtensions = ".navmesh";
    static std::shared_ptr<NavMeshData> LoadAsset(AssetFile& file) { return std::make_shared<NavMeshData>(file.bytes); }

    /// Throws `std::runtime_error` when the data is damaged.
    explicit NavMeshData(std::span<const uint8_t> file);
    ~NavMeshData();

    /// Where a walker found the ground last. Given back, it spares most of the search near there; the answers are the
    /// same with it or without.
    struct GroundHint {
        uint64_t polygon = 0;
    };

    /// The ground straight above or below `point`, or else the nearest ground, within `maxDistance`.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) const;
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, GroundHint& hint) const;
    /// The corners of a walk, both ends included. It ends as near to an unreachable goal as it can, and is empty when
    /// either point is far from the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    struct Query;
    std::unique_ptr<Query> _query;
};

}  // namespace vosk
