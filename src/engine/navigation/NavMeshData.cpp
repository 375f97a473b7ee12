#include "engine/navigation/NavMeshData.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>

#include "engine/navigation/NavMeshFile.h"

namespace vosk {
namespace {

constexpr int kSearchNodes = 8192;
constexpr int kLongestPath = 1024;
/// How far the ends of a path may lie from the mesh.
constexpr float kPathReach = 10;

struct Spot {
    dtPolyRef polygon;
    Vec3 point;
};

void Load(dtNavMesh& mesh, const NavMeshFile& file) {
    const std::vector<unsigned short> flags(file.polygons.size(), 1);
    const std::vector<unsigned char> areas(file.polygons.size(), 0);
    dtNavMeshCreateParams params{};
    params.verts = file.vertices[0].data();
    params.vertCount = static_cast<int>(file.vertices.size());
    params.polys = file.polygons[0].corners.data();
    params.polyFlags = flags.data();
    params.polyAreas = areas.data();
    params.polyCount = static_cast<int>(file.polygons.size());
    params.nvp = NavMeshFile::kCorners;
    params.detailMeshes = &file.details[0].firstVertex;
    params.detailVerts = &file.detailVertices[0].x;
    params.detailVertsCount = static_cast<int>(file.detailVertices.size());
    params.detailTris = file.detailTriangles[0].corners.data();
    params.detailTriCount = static_cast<int>(file.detailTriangles.size());
    std::copy_n(&file.header.min.x, 3, params.bmin);
    std::copy_n(&file.header.max.x, 3, params.bmax);
    params.cs = file.header.cellSize;
    params.ch = file.header.cellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size) || dtStatusFailed(mesh.init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        throw std::runtime_error("the navigation mesh is not usable");
    }
}

}  // namespace

struct NavMeshData::Query {
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;

    std::optional<Spot> InColumn(Vec3 point, float reach) const {
        constexpr int kMost = 64;
        dtPolyRef polygons[kMost];
        int count = 0;
        const Vec3 extents(0.01f, reach, 0.01f);
        query.queryPolygons(&point.x, &extents.x, &filter, polygons, &count, kMost);

        std::optional<Spot> best;
        for (const dtPolyRef polygon : std::span(polygons, count)) {
            Vec3 closest;
            if (dtStatusFailed(query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr))) continue;
            // A point on the edge between two polygons may be inside neither.
            const bool isOver = std::abs(closest.x - point.x) + std::abs(closest.z - point.z) < 0.001f;
            if (!isOver || std::abs(closest.y - point.y) > reach) continue;
            reach = std::abs(closest.y - point.y);
            best = Spot{polygon, {point.x, closest.y, point.z}};
        }
        return best;
    }

    /// Whether the straight line between two spots stays on the ground. It walks the polygons that the line crosses
    /// as the library's ray does, but the library's walk has no end on a mesh whose polygons lead round in a circle.
    bool IsInSight(const Spot& start, const Spot& goal) const {
        dtPolyRef polygon = start.polygon;
        for (int step = 0; step < kLongestPath && polygon; ++step) {
            const dtMeshTile* tile = nullptr;
            const dtPoly* poly = nullptr;
            if (dtStatusFailed(mesh.getTileAndPolyByRef(polygon, &tile, &poly))) return false;
            std::array<Vec3, DT_VERTS_PER_POLYGON> corners;
            for (int i = 0; i < poly->vertCount; ++i) std::copy_n(&tile->verts[poly->verts[i] * 3], 3, &corners[i].x);
            float entry, exit;
            int entryEdge, exitEdge;
            if (!dtIntersectSegmentPoly2D(&start.point.x, &goal.point.x, &corners[0].x, poly->vertCount, entry, exit,
                                          entryEdge, exitEdge)) {
                return false;
            }
            if (exitEdge == -1) return polygon == goal.polygon;

            polygon = 0;
            for (unsigned link = poly->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                if (tile->links[link].edge == exitEdge) {
                    polygon = tile->links[link].ref;
                    break;
                }
            }
        }
        return false;
    }

    std::optional<Spot> Nearest(Vec3 point, float maxDistance) const {
        if (!IsWithinWorld(point) || !(maxDistance >= 0)) return std::nullopt;
        maxDistance = std::min(maxDistance, 1e6f);
        if (const std::optional<Spot> spot = InColumn(point, maxDistance)) return spot;

        // A wide box would visit every polygon of the map, so it grows only as far as it must.
        for (float reach = 2;; reach *= 4) {
            const Vec3 extents(std::min(reach, maxDistance));
            Spot spot{};
            query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
            if (spot.polygon && glm::distance(spot.point, point) <= extents.x) return spot;
            if (reach >= maxDistance) return std::nullopt;
        }
    }
};

NavMeshData::NavMeshData(std::span<const uint8_t> file) : _query(std::make_unique<Query>()) {
    Load(_query->mesh, NavMeshFile::Read(file));
    if (dtStatusFailed(_query->query.init(&_query->mesh, kSearchNodes))) throw std::bad_alloc();
}

NavMeshData::~NavMeshData() = default;

std::optional<Vec3> NavMeshData::SamplePosition(Vec3 point, float maxDistance) const {
    const std::optional<Spot> spot = _query->Nearest(point, maxDistance);
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::vector<Vec3> NavMeshData::FindPath(Vec3 from, Vec3 to) const {
    const std::optional<Spot> start = _query->Nearest(from, kPathReach);
    std::optional<Spot> goal = _query->Nearest(to, kPathReach);
    if (!start || !goal) return {};

    // The search goes by the middles of edges and may miss the straight way across open ground.
    if (_query->IsInSight(*start, *goal)) return {start->point, goal->point};

    const dtNavMeshQuery& query = _query->query;
    dtPolyRef corridor[kLongestPath];
    int length = 0;
    query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &_query->filter, corridor, &length,
                   kLongestPath);
    if (length == 0) return {};
    if (corridor[length - 1] != goal->polygon) {
        query.closestPointOnPoly(corridor[length - 1], &to.x, &goal->point.x, nullptr);
    }
    std::vector<Vec3> corners(length + 2);
    int count = 0;
    query.findStraightPath(&start->point.x, &goal->point.x, corridor, length, &corners[0].x, nullptr, nullptr, &count,
                           length + 2);
    corners.resize(count);
    return corners;
}

}  // namespace vosk
