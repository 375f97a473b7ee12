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
/// How many polygons a column's search holds.
constexpr int kColumnPolygons = 64;
/// A point this far inside a polygon that no other polygon overlaps is over that polygon alone.
constexpr float kInside = 0.01f;
/// Room for rounding where two polygons share an edge.
constexpr float kSlack = 0.001f;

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

/// A polygon's corners as seen from above, counterclockwise.
struct Outline {
    std::array<Vec2, DT_VERTS_PER_POLYGON> corners;
    /// Of the edge from each corner, outward and of unit length; zero for an edge of no length.
    std::array<Vec2, DT_VERTS_PER_POLYGON> normals{};
    int count = 0;

    Outline(const dtMeshTile& tile, const dtPoly& poly) : count(poly.vertCount) {
        if (count > DT_VERTS_PER_POLYGON) count = 0;
        float area = 0;
        for (int i = 0; i < count; ++i) {
            const float* corner = &tile.verts[poly.verts[i] * 3];
            corners[i] = {corner[0], corner[2]};
        }
        for (int i = 0; i < count; ++i) {
            const Vec2 a = corners[i], b = corners[(i + 1) % count];
            area += a.x * b.y - b.x * a.y;
        }
        if (!(area != 0))
            count = 0;
        else if (area < 0)
            std::reverse(corners.begin(), corners.begin() + count);
        for (int i = 0; i < count; ++i) {
            const Vec2 edge = corners[(i + 1) % count] - corners[i];
            const float length = glm::length(edge);
            normals[i] = length > 0 ? Vec2(edge.y, -edge.x) / length : Vec2(0);
        }
    }

    /// Whether `point` lies at least `margin` inside every edge.
    bool HoldsDeep(Vec2 point, float margin) const {
        if (count < 3) return false;
        for (int i = 0; i < count; ++i) {
            const Vec2 normal = normals[i];
            if (normal == Vec2(0) || !(glm::dot(point - corners[i], normal) <= -margin)) return false;
        }
        return true;
    }

    /// Whether a line along an edge of one of the two outlines keeps that one on its inner side and the other on its
    /// outer side, each within the slack. Then what lies deep inside this one is far from all of `other`.
    bool IsApartFrom(const Outline& other) const {
        const auto splits = [](const Outline& inner, const Outline& outer) {
            for (int i = 0; i < inner.count; ++i) {
                const Vec2 normal = inner.normals[i];
                if (normal == Vec2(0)) continue;
                const Vec2 base = inner.corners[i];
                const auto side = [&](const Outline& outline, float limit, bool below) {
                    for (int j = 0; j < outline.count; ++j) {
                        const float distance = glm::dot(outline.corners[j] - base, normal);
                        if (below ? !(distance <= limit) : !(distance >= limit)) return false;
                    }
                    return true;
                };
                if (side(inner, kSlack, true) && side(outer, -kSlack, false)) return true;
            }
            return false;
        };
        return count >= 3 && other.count >= 3 && (splits(*this, other) || splits(other, *this));
    }
};

}  // namespace

struct NavMeshData::Query {
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    /// What is known of a polygon once it was first walked on.
    struct Known {
        std::optional<Outline> outline;
        /// Whether every column through its inside finds it among its candidates and no other polygon there.
        bool alone = false;
    };
    mutable std::vector<std::vector<Known>> known;

    const Known& KnownOf(dtPolyRef polygon, const dtMeshTile& tile, const dtPoly& poly) const {
        static const Known kNone;
        const unsigned tileIndex = mesh.decodePolyIdTile(polygon), polyIndex = mesh.decodePolyIdPoly(polygon);
        if (known.size() <= tileIndex) known.resize(tileIndex + 1);
        std::vector<Known>& inTile = known[tileIndex];
        if (inTile.size() != static_cast<size_t>(tile.header->polyCount)) inTile.assign(tile.header->polyCount, {});
        if (polyIndex >= inTile.size()) return kNone;
        Known& found = inTile[polyIndex];
        if (!found.outline) {
            found.outline.emplace(tile, poly);
            found.alone = FindAlone(polygon, *found.outline);
        }
        return found;
    }

    bool FindAlone(dtPolyRef polygon, const Outline& outline) const {
        if (outline.count < 3) return false;
        Vec2 low = outline.corners[0], high = low;
        for (int i = 1; i < outline.count; ++i) {
            low = glm::min(low, outline.corners[i]);
            high = glm::max(high, outline.corners[i]);
        }
        // Wider than any column within it, and of every height.
        const Vec2 middle = (low + high) / 2.0f, half = (high - low) / 2.0f + 0.1f;
        const Vec3 centre(middle.x, 0, middle.y), extents(half.x, 1e7f, half.y);
        dtPolyRef polygons[kColumnPolygons];
        int count = 0;
        query.queryPolygons(&centre.x, &extents.x, &filter, polygons, &count, kColumnPolygons);
        if (count >= kColumnPolygons || std::find(polygons, polygons + count, polygon) == polygons + count)
            return false;
        for (const dtPolyRef other : std::span(polygons, count)) {
            if (other == polygon) continue;
            const dtMeshTile* otherTile = nullptr;
            const dtPoly* otherPoly = nullptr;
            if (dtStatusFailed(mesh.getTileAndPolyByRef(other, &otherTile, &otherPoly))) return false;
            if (!outline.IsApartFrom(Outline(*otherTile, *otherPoly))) return false;
        }
        return true;
    }

    /// The column's answer when the point lies deep inside `polygon` and no other polygon can be there, which spares
    /// the search; otherwise none, and the search decides.
    std::optional<Spot> OnPolygon(dtPolyRef polygon, Vec3 point, float reach) const {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        if (!polygon || dtStatusFailed(mesh.getTileAndPolyByRef(polygon, &tile, &poly))) return std::nullopt;
        if (poly->getType() != DT_POLYTYPE_GROUND || !(poly->flags & filter.getIncludeFlags()) ||
            (poly->flags & filter.getExcludeFlags()))
            return std::nullopt;
        const Known& known = KnownOf(polygon, *tile, *poly);
        if (!known.alone || !known.outline->HoldsDeep({point.x, point.z}, kInside)) return std::nullopt;
        Vec3 closest;
        if (dtStatusFailed(query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr))) return std::nullopt;
        const bool isOver = std::abs(closest.x - point.x) + std::abs(closest.z - point.z) < 0.001f;
        if (!isOver || std::abs(closest.y - point.y) > reach) return std::nullopt;
        return Spot{polygon, {point.x, closest.y, point.z}};
    }

    std::optional<Spot> InColumn(Vec3 point, float reach) const {
        dtPolyRef polygons[kColumnPolygons];
        int count = 0;
        const Vec3 extents(0.01f, reach, 0.01f);
        query.queryPolygons(&point.x, &extents.x, &filter, polygons, &count, kColumnPolygons);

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

    std::optional<Spot> Nearest(Vec3 point, float maxDistance, dtPolyRef hint = 0) const {
        if (!IsWithinWorld(point) || !(maxDistance >= 0)) return std::nullopt;
        maxDistance = std::min(maxDistance, 1e6f);
        if (const std::optional<Spot> spot = OnPolygon(hint, point, maxDistance)) return spot;
        // A walker that left its polygon is most often on a neighbour.
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        if (hint && dtStatusSucceed(mesh.getTileAndPolyByRef(hint, &tile, &poly))) {
            for (unsigned link = poly->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                if (const std::optional<Spot> spot = OnPolygon(tile->links[link].ref, point, maxDistance)) return spot;
            }
        }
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

std::optional<Vec3> NavMeshData::SamplePosition(Vec3 point, float maxDistance, GroundHint& hint) const {
    const std::optional<Spot> spot = _query->Nearest(point, maxDistance, static_cast<dtPolyRef>(hint.polygon));
    hint.polygon = spot ? spot->polygon : 0;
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
