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

    /// Where a walker found the ground last, and what it asked then. Given back, it spares most of the search near
    /// there, and all of it for the same question; the answers are the same with it or without.
    struct GroundHint {
        uint64_t polygon = 0;
        /// The mesh that answered, by its number; 0 before any answer.
        uint64_t mesh = 0;
        Vec3 point{};
        float reach = 0;
        std::optional<Vec3> answer;
    };

    /// A straight stretch of a walk that lies deep inside one level polygon, away from every other, or along an edge
    /// where level polygons of one level meet, away from every other: the ground of each point near it is on one
    /// polygon at that level, so a walker along it needs no search.
    class Stretch {
    public:
        /// Whether the line that was asked about last holds.
        bool Holds() const { return _holds; }

    private:
        friend class NavMeshData;
        /// The mesh, by its number; 0 before any stretch was looked for.
        uint64_t _mesh = 0;
        uint64_t _polygon = 0;
        /// Seen from above: its start, the unit direction and length to its end, and how far off the line a point
        /// may be.
        Vec2 _from{}, _direction{}, _to{};
        float _length = 0, _room = 0;
        float _level = 0, _reach = 0;
        bool _holds = false;
        /// Whether none held only because the walker was too near an edge of a polygon deep inside which one may.
        bool _nearEdge = false;
    };

    /// The ground straight above or below `point`, or else the nearest ground, within `maxDistance`.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) const;
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, GroundHint& hint) const;
    /// The same answer as `SamplePosition` with the hint, into the hint, for a walker on its way to `toward`; whether
    /// there is ground. While it stays on the stretch it found, which it looks for once from where its search lands,
    /// its point is answered without a search.
    bool SampleAlong(Vec3 point, float maxDistance, Vec3 toward, GroundHint& hint, Stretch& stretch) const;
    /// The height of the ground that `SampleAlong` finds, or none. A point that the stretch answers writes nothing:
    /// the hint stays as it was, which a walker that needs only the height spares.
    std::optional<float> HeightAlong(Vec3 point, float maxDistance, Vec3 toward, GroundHint& hint,
                                     Stretch& stretch) const;
    /// Whether `SampleAlong` answers `point` from the stretch alone, without a search.
    bool AnswersAlong(Vec3 point, float maxDistance, const Stretch& stretch) const;
    /// The same answer as `SamplePosition`, found by the library's own search alone, with neither hint nor index:
    /// slower, for checking the faster ways against.
    std::optional<Vec3> SearchPosition(Vec3 point, float maxDistance) const;
    /// The corners of a walk, both ends included. It ends as near to an unreachable goal as it can, and is empty when
    /// either point is far from the mesh. Hints for its ends leave the walk as it is.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to, GroundHint& fromHint, GroundHint& toHint) const;
    /// The same into `corners`, emptied first, in the room it has: none when there is no way.
    void FindPath(Vec3 from, Vec3 to, GroundHint& fromHint, GroundHint& toHint, std::vector<Vec3>& corners) const;

private:
    /// Answers into the hint; whether there is ground.
    bool Hinted(Vec3 point, float maxDistance, GroundHint& hint) const;
    /// `SampleAlong` for a point that the stretch does not answer: the search, and the stretch looked for from there.
    bool SearchAlong(Vec3 point, float maxDistance, Vec3 toward, GroundHint& hint, Stretch& stretch) const;

    struct Query;
    std::unique_ptr<Query> _query;
    /// Unique to this mesh for as long as the program runs, so that a hint from a mesh gone is never taken for one
    /// of this.
    uint64_t _number;
};

}  // namespace vosk
