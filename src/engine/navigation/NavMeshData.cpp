#include "engine/navigation/NavMeshData.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <atomic>

#include "engine/navigation/NavMeshFile.h"
#include "engine/scene/FetchAhead.h"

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
/// How near a column must pass a polygon's bounds to be over it, with room for rounding.
constexpr float kOverMargin = 0.002f;
/// Room for rounding when a point on a polygon's edge is taken to be over the polygon.
constexpr float kOnEdge = 0.001f;
/// Polygons that meet at an edge give the points there heights this near; a floor and a bridge above it are further
/// apart.
constexpr float kSameHeight = 0.01f;
/// The squares of the column index, at most this many along a side.
constexpr float kIndexSide = 128;
/// The library quantizes bounds to 16 bits.
constexpr float kLargestQuantity = 65000;
/// How far a walker's point may stray from the straight line of its stretch, for rounding, near the origin.
constexpr float kStretchRoom = 0.002f;
/// The room grows with the distance from the origin, as rounding does.
constexpr float kStretchRoomPerUnit = 1e-5f;
/// The same for a stretch along an edge, where every point must stay well within `kOnEdge` of the edge: a few times
/// the rounding of a step, near the origin and per unit from it.
constexpr float kEdgeRoom = 2e-5f;
constexpr float kEdgeRoomPerUnit = 5e-7f;
/// A point that a stretch along an edge answers for lies within twice its room of the edge: its own room and that of
/// the stretch's line. Within this, the sum of its distances from the edge along both axes stays below half `kOnEdge`.
constexpr float kLargestEdgeRoom = kOnEdge / 6;

struct Spot {
    dtPolyRef polygon;
    Vec3 point{};
};

std::atomic<uint64_t> meshesMade;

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
    std::array<Vec2, DT_VERTS_PER_POLYGON> corners{};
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

    /// Whether every corner lies on the inner side of every edge, within the slack: then a point deep inside it is
    /// inside it as the library's test for a point in a polygon sees it.
    bool IsConvex() const {
        if (count < 3) return false;
        for (int i = 0; i < count; ++i) {
            if (normals[i] == Vec2(0)) return false;
            for (int j = 0; j < count; ++j) {
                if (!(glm::dot(corners[j] - corners[i], normals[i]) <= kSlack)) return false;
            }
        }
        return true;
    }

    /// Narrows `[low, high]`, along the line through `from` in the unit `direction`, to where the points stay at least
    /// `margin` inside every edge but `skipped`.
    void Clip(Vec2 from, Vec2 direction, float margin, int skipped, float& low, float& high) const {
        for (int i = 0; i < count; ++i) {
            if (i == skipped) continue;
            const float beyond = glm::dot(from - corners[i], normals[i]) + margin;
            const float towards = glm::dot(direction, normals[i]);
            if (towards > 0) {
                high = std::min(high, -beyond / towards);
            } else if (towards < 0) {
                low = std::max(low, -beyond / towards);
            } else if (!(beyond <= 0)) {
                high = -INFINITY;
            }
        }
    }

    /// At most the distance between the segment from `a` to `b` and the polygon, seen from above: the widest gap
    /// between their shadows on the normals of its edges and on the segment's own axes.
    float GapTo(Vec2 a, Vec2 b) const {
        float gap = -INFINITY;
        if (count < 3) return gap;
        const auto across = [&](Vec2 axis) {
            float low = INFINITY, high = -INFINITY;
            for (int i = 0; i < count; ++i) {
                low = std::min(low, glm::dot(corners[i], axis));
                high = std::max(high, glm::dot(corners[i], axis));
            }
            const float first = glm::dot(a, axis), last = glm::dot(b, axis);
            gap = std::max({gap, low - std::max(first, last), std::min(first, last) - high});
        };
        for (int i = 0; i < count; ++i) {
            if (normals[i] != Vec2(0)) across(normals[i]);
        }
        const float length = glm::distance(a, b);
        if (length > 0) {
            const Vec2 direction = (b - a) / length;
            across(direction);
            across({direction.y, -direction.x});
        }
        return gap;
    }

    /// How far along the line from `from` to `to`, as a share of it, the points stay at least `margin` inside every
    /// edge; `from` itself is inside.
    float DeepShare(Vec2 from, Vec2 to, float margin) const {
        float share = 1;
        for (int i = 0; i < count; ++i) {
            const float towards = glm::dot(to - from, normals[i]);
            if (towards > 0) share = std::min(share, -(glm::dot(from - corners[i], normals[i]) + margin) / towards);
        }
        return std::max(share, 0.0f);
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
    /// What is known of a polygon once it was first walked on. A search over it reads all of it, so that it takes
    /// three whole cache lines rather than parts of four.
    struct alignas(64) Known {
        /// Whether every column through its inside finds it among its candidates and no other polygon there.
        bool alone = false;
        bool convex = false;
        /// Whether a search over it has looked at it, and whether it is ground that the filter lets walkers on: the
        /// search then reads no more of the library's polygon.
        bool isSeen = false;
        bool isGround = false;
        /// The height everywhere over it, when every corner of its height mesh is at one height.
        std::optional<float> level;
        std::optional<Outline> outline;
        /// As the library keeps them, and how many.
        std::array<float, 3 * DT_VERTS_PER_POLYGON> corners{};
        uint8_t cornerCount = 0;
    };
    static_assert(sizeof(Known) == 3 * 64);
    /// Of the indexed tile's polygons, by their number there.
    mutable std::vector<Known> known;
    /// Of a level polygon's edge, by its number in the outline, once a walker went along it: from `low` to `high`
    /// along it from its first corner, every point near it is over this polygon and those that share the edge at the
    /// same level, and far from every other, so that the column's answer there is `answer` at the level. No answer
    /// where that is not so.
    struct Edge {
        bool isKnown = false;
        dtPolyRef answer = 0;
        float low = 0, high = 0;
    };
    /// Of the indexed tile's polygons, by their number there, from the first walk along an edge on; apart from what
    /// is known of them, which most steps read.
    mutable std::vector<std::array<Edge, DT_VERTS_PER_POLYGON>> edges;

    /// The indexed tile's polygon that `polygon` names, or null, checked as the library checks a reference.
    const dtPoly* IndexedPolygon(dtPolyRef polygon, unsigned& number) const {
        if (!index.tile || !polygon) return nullptr;
        unsigned salt, tileIndex;
        mesh.decodePolyId(polygon, salt, tileIndex, number);
        if (tileIndex != index.tileIndex || salt != index.tile->salt || number >= known.size()) return nullptr;
        return &index.tile->polys[number];
    }

    Known& KnownOf(dtPolyRef polygon, unsigned number, const dtMeshTile& tile, const dtPoly& poly) const {
        Known& found = known[number];
        if (!found.outline) {
            found.outline.emplace(tile, poly);
            found.alone = FindAlone(polygon, *found.outline);
            found.convex = found.outline->IsConvex();
            found.level = LevelOf(tile, poly);
            for (int i = 0; i < std::min<int>(poly.vertCount, DT_VERTS_PER_POLYGON); ++i)
                std::copy_n(&tile.verts[poly.verts[i] * 3], 3, &found.corners[i * 3]);
            found.cornerCount = poly.vertCount;
        }
        return found;
    }

    /// What is known of the indexed tile's polygon that `polygon` names when it is ground (`IsGround`), or null.
    const Known* GroundKnownOf(dtPolyRef polygon) const {
        unsigned number;
        const dtPoly* poly = IndexedPolygon(polygon, number);
        if (!poly) return nullptr;
        Known& found = known[number];
        if (!found.isSeen) {
            found.isSeen = true;
            found.isGround = IsGround(poly);
            if (found.isGround) KnownOf(polygon, number, *index.tile, *poly);
        }
        return found.isGround ? &found : nullptr;
    }

    /// The corners of a polygon's height mesh, as the library finds them.
    template <class Visit>
    static void VisitHeightCorners(const dtMeshTile& tile, const dtPoly& poly, Visit visit) {
        const dtPolyDetail& detail = tile.detailMeshes[&poly - tile.polys];
        for (int i = 0; i < detail.triCount; ++i) {
            const unsigned char* triangle = &tile.detailTris[(detail.triBase + i) * 4];
            for (int k = 0; k < 3; ++k) {
                visit(triangle[k] < poly.vertCount
                          ? &tile.verts[poly.verts[triangle[k]] * 3]
                          : &tile.detailVerts[(detail.vertBase + triangle[k] - poly.vertCount) * 3]);
            }
        }
    }

    /// Over a level polygon the library's height is that level, whichever triangle or edge it takes it from.
    static std::optional<float> LevelOf(const dtMeshTile& tile, const dtPoly& poly) {
        std::optional<float> level;
        bool isLevel = true;
        VisitHeightCorners(tile, poly, [&](const float* corner) {
            if (!level) level = corner[1];
            isLevel = isLevel && corner[1] == *level;
        });
        return isLevel ? level : std::nullopt;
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

    /// Whether the polygon is ground that the filter lets walkers on.
    bool IsGround(const dtPoly* poly) const {
        return poly && poly->getType() == DT_POLYTYPE_GROUND && (poly->flags & filter.getIncludeFlags()) &&
               !(poly->flags & filter.getExcludeFlags());
    }

    /// A part of a line, by shares of it, near every point of which the column's answer is one polygon at one level.
    struct Along {
        float from = 0, to = 0;
        dtPolyRef answer = 0;
        float level = 0;
    };

    /// How far along the line from `from` to `to`, as a share of it, `polygon` is the column's answer at its level for
    /// every point within `room` of the line, seen from above, and the level; none where it is not so at `from`. A
    /// point there is deep inside a level polygon that no other can be near, and so over it for the library too.
    /// `isNearEdge` tells whether that failed only because `from` lies too near an edge of such a polygon.
    std::optional<Along> LevelAlong(dtPolyRef polygon, Vec2 from, Vec2 to, float room, bool& isNearEdge) const {
        isNearEdge = false;
        unsigned number;
        const dtPoly* poly = IndexedPolygon(polygon, number);
        if (!IsGround(poly)) return std::nullopt;
        const Known& known = KnownOf(polygon, number, *index.tile, *poly);
        // Twice the room covers the corners of a box of that room around the line.
        const float margin = kInside + 2 * room;
        if (!known.alone || !known.level || !known.convex) return std::nullopt;
        if (!known.outline->HoldsDeep(from, margin)) {
            isNearEdge = true;
            return std::nullopt;
        }
        // The end found by the sum is checked as the start is, and drawn in where rounding left it short.
        float share = known.outline->DeepShare(from, to, margin);
        for (int attempt = 0; attempt < 4; ++attempt, share *= 0.99f) {
            if (known.outline->HoldsDeep(glm::mix(from, to, share), margin))
                return Along{0, share, polygon, *known.level};
        }
        return Along{0, 0, polygon, *known.level};
    }

    /// The part of the line from `from` to `to` near which the column's answer is one polygon at the level of
    /// `polygon`, when the line runs along an edge of that level polygon, within `room` of it at both ends; none
    /// where it runs along none. Polygons meet at their edges, so paths that go round corners run along them.
    std::optional<Along> EdgeAlong(dtPolyRef polygon, Vec2 from, Vec2 to, float room) const {
        unsigned number;
        const dtPoly* poly = IndexedPolygon(polygon, number);
        if (!IsGround(poly)) return std::nullopt;
        Known& known = KnownOf(polygon, number, *index.tile, *poly);
        if (!known.convex || !known.level) return std::nullopt;
        const Outline& outline = *known.outline;
        std::optional<Along> found;
        for (int i = 0; i < outline.count; ++i) {
            const Vec2 corner = outline.corners[i], normal = outline.normals[i];
            if (!(std::abs(glm::dot(from - corner, normal)) <= room && std::abs(glm::dot(to - corner, normal)) <= room))
                continue;
            const Edge& edge = EdgeOf(polygon, number, known, i);
            if (!edge.answer) continue;
            // The shares of the line whose points are along the edge's part.
            const Vec2 direction = glm::normalize(outline.corners[(i + 1) % outline.count] - corner);
            const float start = glm::dot(from - corner, direction), step = glm::dot(to - from, direction);
            if (!(std::abs(step) > 0)) continue;
            float first = (edge.low - start) / step, last = (edge.high - start) / step;
            if (first > last) std::swap(first, last);
            first = std::max(first, 0.0f);
            last = std::min(last, 1.0f);
            if (first <= last && (!found || first < found->from)) found = Along{first, last, edge.answer, *known.level};
        }
        return found;
    }

    /// Finds out what `Edge` holds of a level convex polygon's edge. The part is kept `kInside` from the other
    /// edges of the polygons that share it, so that a point near it is over them as a column's search sees it, and
    /// every other polygon around must lie that far from it, so that no point near it is over one of those. Of the
    /// polygons that share it, the column's search answers with the last that it meets.
    const Edge& EdgeOf(dtPolyRef polygon, unsigned number, Known& known, int i) const {
        if (edges.empty()) edges.resize(this->known.size());
        Edge& edge = edges[number][i];
        if (edge.isKnown) return edge;
        edge.isKnown = true;
        const Outline& outline = *known.outline;
        const Vec2 a = outline.corners[i], b = outline.corners[(i + 1) % outline.count];
        const float length = glm::distance(a, b);
        if (!(length > 2 * kInside)) return edge;
        const Vec2 direction = (b - a) / length;
        float low = 0, high = length;
        outline.Clip(a, direction, kInside, i, low, high);

        // Wider than any column near the edge, and of every height.
        const Vec2 middle = (a + b) / 2.0f, half = glm::abs(b - a) / 2.0f + 0.1f;
        const Vec3 centre(middle.x, 0, middle.y), extents(half.x, 1e7f, half.y);
        dtPolyRef polygons[kColumnPolygons];
        int count = 0;
        query.queryPolygons(&centre.x, &extents.x, &filter, polygons, &count, kColumnPolygons);
        if (count >= kColumnPolygons || std::find(polygons, polygons + count, polygon) == polygons + count) return edge;
        // Near the tile's lowest corner the search meets the first polygon a second time, last.
        for (int k = 0; k < count; ++k) {
            if (std::find(polygons + k + 1, polygons + count, polygons[k]) != polygons + count) return edge;
        }
        dtPolyRef answer = polygon;
        uint32_t latest = index.order[number];
        std::array<bool, kColumnPolygons> isSharing{};
        for (int k = 0; k < count; ++k) {
            unsigned otherNumber;
            const dtPoly* other = IndexedPolygon(polygons[k], otherNumber);
            if (!other) return edge;
            if (polygons[k] == polygon || !IsGround(other)) continue;
            const Outline shape(*index.tile, *other);
            int shared = -1;
            for (int j = 0; j < shape.count; ++j) {
                if (shape.corners[j] == b && shape.corners[(j + 1) % shape.count] == a) shared = j;
            }
            if (shared < 0) continue;
            const Known& sharing = KnownOf(polygons[k], otherNumber, *index.tile, *other);
            if (!sharing.convex || sharing.level != known.level) return edge;
            sharing.outline->Clip(a, direction, kInside, shared, low, high);
            isSharing[k] = true;
            if (index.order[otherNumber] > latest) {
                answer = polygons[k];
                latest = index.order[otherNumber];
            }
        }
        if (!(low <= high)) return edge;
        const Vec2 first = a + low * direction, last = a + high * direction;
        for (int k = 0; k < count; ++k) {
            if (polygons[k] == polygon || isSharing[k]) continue;
            const dtMeshTile* tile = nullptr;
            const dtPoly* other = nullptr;
            if (dtStatusFailed(mesh.getTileAndPolyByRef(polygons[k], &tile, &other))) return edge;
            if (!(Outline(*tile, *other).GapTo(first, last) >= kInside / 2)) return edge;
        }
        edge = {.isKnown = true, .answer = answer, .low = low, .high = high};
        return edge;
    }

    /// The column's answer when the point lies deep inside `polygon` and no other polygon can be there, which spares
    /// the search; otherwise none, and the search decides.
    std::optional<Spot> OnPolygon(dtPolyRef polygon, Vec3 point, float reach) const {
        const Known* found = GroundKnownOf(polygon);
        if (!found) return std::nullopt;
        const Known& known = *found;
        if (!known.alone || !known.outline->HoldsDeep({point.x, point.z}, kInside)) return std::nullopt;
        // Over the polygon, the library's closest point is the point at the polygon's height there.
        float height;
        if (known.level) {
            if (!dtPointInPolygon(&point.x, known.corners.data(), known.cornerCount)) return std::nullopt;
            height = *known.level;
        } else if (dtStatusFailed(query.getPolyHeight(polygon, &point.x, &height))) {
            return std::nullopt;
        }
        if (std::abs(height - point.y) > reach) return std::nullopt;
        return Spot{polygon, {point.x, height, point.z}};
    }

    /// Which polygons a column's search may meet, by square of the ground as seen from above. A square lists its
    /// polygons with their bounds as the library's tree holds them, in the tree's order, so that a column through it
    /// meets the same polygons in the same order as the library's search does, without walking the tree.
    struct ColumnIndex {
        struct Entry {
            unsigned short min[3], max[3];
            unsigned polygon;
        };
        /// Around a polygon's corners and those of its height mesh, which hold every point that the library gives
        /// as the closest on it.
        struct Extent {
            Vec3 min{}, max{};
        };

        const dtMeshTile* tile = nullptr;
        dtPolyRef base = 0;
        unsigned tileIndex = 0;
        Vec2 origin{};
        float side = 1;
        int columns = 0, rows = 0;
        /// Where each square's entries begin, and where the last ends.
        std::vector<uint32_t> starts;
        std::vector<Entry> entries;
        std::vector<Extent> extents;
        /// Where each polygon's entry stands in the tree, which is the order in which a column's search meets them.
        std::vector<uint32_t> order;

        int Square(float at, float from, int count) const {
            return static_cast<int>(std::clamp((at - from) / side, 0.0f, static_cast<float>(count - 1)));
        }
        int SquareOf(Vec3 point) const {
            return Square(point.x, origin.x, columns) + Square(point.z, origin.y, rows) * columns;
        }
    };
    ColumnIndex index;

    /// For a mesh of one tile with its tree, as the meshes that are loaded are.
    void BuildIndex() {
        const dtNavMesh& loaded = mesh;
        const dtMeshTile* tile = loaded.getMaxTiles() == 1 ? loaded.getTile(0) : nullptr;
        if (!tile || !tile->header || !tile->bvTree || tile->header->bvNodeCount <= 0) return;
        const dtMeshHeader& header = *tile->header;
        const Vec3 low(header.bmin[0], header.bmin[1], header.bmin[2]);
        const Vec3 size = Vec3(header.bmax[0], header.bmax[1], header.bmax[2]) - low;
        const float quantum = header.bvQuantFactor;
        // Beyond this the library's quantized boxes overflow, and its search is the one to follow.
        if (!(quantum > 0) || !(std::max({size.x, size.y, size.z}) * quantum < kLargestQuantity)) return;

        ColumnIndex& built = index;
        built.origin = {low.x, low.z};
        built.side = std::max({size.x / kIndexSide, size.z / kIndexSide, 1.0f});
        built.columns = static_cast<int>(size.x / built.side) + 1;
        built.rows = static_cast<int>(size.z / built.side) + 1;
        // A column's box reaches past its point, the library rounds boxes outwards by up to two quanta, and a
        // column may stand a little beyond the mesh's bounds.
        const float margin = 0.05f + 4 / quantum;
        std::vector<std::vector<ColumnIndex::Entry>> squares(static_cast<size_t>(built.columns) * built.rows);
        for (const dtBVNode& node : std::span(tile->bvTree, header.bvNodeCount)) {
            if (node.i < 0 || node.i >= header.polyCount) continue;
            ColumnIndex::Entry entry{{node.bmin[0], node.bmin[1], node.bmin[2]},
                                     {node.bmax[0], node.bmax[1], node.bmax[2]},
                                     static_cast<unsigned>(node.i)};
            const int fromX = built.Square(low.x + node.bmin[0] / quantum - margin, low.x, built.columns);
            const int toX = built.Square(low.x + node.bmax[0] / quantum + margin, low.x, built.columns);
            const int fromZ = built.Square(low.z + node.bmin[2] / quantum - margin, low.z, built.rows);
            const int toZ = built.Square(low.z + node.bmax[2] / quantum + margin, low.z, built.rows);
            for (int z = fromZ; z <= toZ; ++z) {
                for (int x = fromX; x <= toX; ++x) squares[x + z * built.columns].push_back(entry);
            }
        }
        built.starts.reserve(squares.size() + 1);
        for (const std::vector<ColumnIndex::Entry>& square : squares) {
            built.starts.push_back(static_cast<uint32_t>(built.entries.size()));
            built.entries.insert(built.entries.end(), square.begin(), square.end());
        }
        built.starts.push_back(static_cast<uint32_t>(built.entries.size()));
        // The library counts one node more than it fills, so that a last leaf of no size names the first polygon
        // again; the first leaf of each polygon is its own.
        built.order.assign(header.polyCount, UINT32_MAX);
        for (int i = header.bvNodeCount - 1; i >= 0; --i) {
            const int polygon = tile->bvTree[i].i;
            if (polygon >= 0 && polygon < header.polyCount) built.order[polygon] = static_cast<uint32_t>(i);
        }

        built.extents.resize(header.polyCount);
        for (int i = 0; i < header.polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            ColumnIndex::Extent& extent = built.extents[i];
            extent = {Vec3(INFINITY), Vec3(-INFINITY)};
            const auto add = [&](const float* corner) {
                extent.min = glm::min(extent.min, Vec3(corner[0], corner[1], corner[2]));
                extent.max = glm::max(extent.max, Vec3(corner[0], corner[1], corner[2]));
            };
            for (int k = 0; k < std::min<int>(poly.vertCount, DT_VERTS_PER_POLYGON); ++k)
                add(&tile->verts[poly.verts[k] * 3]);
            if (poly.getType() == DT_POLYTYPE_GROUND) VisitHeightCorners(*tile, poly, add);
        }
        built.tile = tile;
        built.base = mesh.getPolyRefBase(tile);
        built.tileIndex = mesh.decodePolyIdTile(built.base);
        known.resize(header.polyCount);
    }

    /// The ground straight above or below `point`. Through the index it meets the polygons that the library's search
    /// meets, in its order and as many, and asks the library only about those that it may be over.
    std::optional<Spot> InColumn(Vec3 point, float reach, bool plain) const {
        const Vec3 extents(0.01f, reach, 0.01f);
        std::optional<Spot> best;
        const auto consider = [&](dtPolyRef polygon) {
            Vec3 closest{};
            if (dtStatusFailed(query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr))) return;
            // A point on the edge between two polygons may be inside neither.
            const bool isOver = std::abs(closest.x - point.x) + std::abs(closest.z - point.z) < kOnEdge;
            if (!isOver || std::abs(closest.y - point.y) > reach) return;
            reach = std::abs(closest.y - point.y);
            best = Spot{polygon, {point.x, closest.y, point.z}};
        };
        if (plain || !index.tile) {
            dtPolyRef polygons[kColumnPolygons];
            int count = 0;
            query.queryPolygons(&point.x, &extents.x, &filter, polygons, &count, kColumnPolygons);
            for (const dtPolyRef polygon : std::span(polygons, count)) consider(polygon);
            return best;
        }

        // The tile and the quantized box, as the library finds them.
        const dtMeshHeader& header = *index.tile->header;
        const Vec3 low = point - extents, high = point + extents;
        int minX, minZ, maxX, maxZ;
        mesh.calcTileLoc(&low.x, &minX, &minZ);
        mesh.calcTileLoc(&high.x, &maxX, &maxZ);
        if (header.x < minX || header.x > maxX || header.y < minZ || header.y > maxZ) return best;
        unsigned short boxMin[3], boxMax[3];
        for (int axis = 0; axis < 3; ++axis) {
            const float from = header.bmin[axis], to = header.bmax[axis];
            const auto within = [&](float value) { return value < from ? from : (value > to ? to : value); };
            boxMin[axis] = static_cast<unsigned short>(header.bvQuantFactor * (within(low[axis]) - from)) & 0xfffe;
            boxMax[axis] = static_cast<unsigned short>(header.bvQuantFactor * (within(high[axis]) - from) + 1) | 1;
        }

        // Room for rounding where the library takes its closest point between corners far from the origin.
        const float slack = kOverMargin + 1e-6f * (std::abs(point.x) + std::abs(point.y) + std::abs(point.z));
        const int square = index.SquareOf(point);
        int count = 0;
        for (uint32_t i = index.starts[square]; i < index.starts[square + 1]; ++i) {
            const ColumnIndex::Entry& entry = index.entries[i];
            if (!dtOverlapQuantBounds(boxMin, boxMax, entry.min, entry.max)) continue;
            // The filter's test, as the library makes it.
            const unsigned short flags = index.tile->polys[entry.polygon].flags;
            if (!(flags & filter.getIncludeFlags()) || (flags & filter.getExcludeFlags())) continue;
            const dtPolyRef polygon = index.base | static_cast<dtPolyRef>(entry.polygon);
            if (count++ == kColumnPolygons) break;
            const ColumnIndex::Extent& extent = index.extents[entry.polygon];
            const float height = slack + 1e-6f * reach;
            if (point.x < extent.min.x - slack || point.x > extent.max.x + slack || point.z < extent.min.z - slack ||
                point.z > extent.max.z + slack || point.y + reach + height < extent.min.y ||
                point.y - reach - height > extent.max.y) {
                continue;
            }
            consider(polygon);
        }
        return best;
    }

    /// Whether `point` lies on the polygon, at its height there.
    bool IsOn(dtPolyRef polygon, Vec3 point) const {
        Vec3 closest{};
        if (dtStatusFailed(query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr))) return false;
        return std::abs(closest.x - point.x) + std::abs(closest.z - point.z) < kOnEdge &&
               std::abs(closest.y - point.y) < kSameHeight;
    }

    /// Whether the straight line between two spots stays on the ground. It walks the polygons that the line crosses
    /// as the library's ray does, but the library's walk has no end on a mesh whose polygons lead round in a circle.
    bool IsInSight(const Spot& start, const Spot& goal) const {
        dtPolyRef polygon = start.polygon;
        for (int step = 0; step < kLongestPath && polygon; ++step) {
            const dtMeshTile* tile = nullptr;
            const dtPoly* poly = nullptr;
            if (dtStatusFailed(mesh.getTileAndPolyByRef(polygon, &tile, &poly))) return false;
            std::array<Vec3, DT_VERTS_PER_POLYGON> corners{};
            for (int i = 0; i < poly->vertCount; ++i) std::copy_n(&tile->verts[poly->verts[i] * 3], 3, &corners[i].x);
            float entry, exit;
            int entryEdge, exitEdge;
            if (!dtIntersectSegmentPoly2D(&start.point.x, &goal.point.x, &corners[0].x, poly->vertCount, entry, exit,
                                          entryEdge, exitEdge)) {
                return false;
            }
            // The line ends on this polygon. A goal on an edge or corner that it shares with others is over them
            // all, and the search for the goal may have taken any of them.
            if (exitEdge == -1) return polygon == goal.polygon || IsOn(polygon, goal.point);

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

    /// The plain search asks the library alone, without hint or index.
    std::optional<Spot> Nearest(Vec3 point, float maxDistance, dtPolyRef hint = 0, bool plain = false) const {
        if (!IsWithinWorld(point) || !(maxDistance >= 0)) return std::nullopt;
        maxDistance = std::min(maxDistance, 1e6f);
        if (const std::optional<Spot> spot = OnPolygon(hint, point, maxDistance)) return spot;
        // A walker that left its polygon is most often on a neighbour.
        unsigned number;
        if (const dtPoly* poly = IndexedPolygon(hint, number)) {
            const dtLink* links = index.tile->links;
            // What is known of the neighbours is asked for all at once, as each is tested only after the one before.
            for (unsigned link = poly->firstLink; link != DT_NULL_LINK; link = links[link].next) {
                unsigned neighbour;
                if (IndexedPolygon(links[link].ref, neighbour)) FetchLines(&known[neighbour], sizeof(Known));
            }
            for (unsigned link = poly->firstLink; link != DT_NULL_LINK; link = links[link].next) {
                if (const std::optional<Spot> spot = OnPolygon(links[link].ref, point, maxDistance)) return spot;
            }
        }
        if (const std::optional<Spot> spot = InColumn(point, maxDistance, plain)) return spot;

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

NavMeshData::NavMeshData(std::span<const uint8_t> file) : _query(std::make_unique<Query>()), _number(++meshesMade) {
    Load(_query->mesh, NavMeshFile::Read(file));
    if (dtStatusFailed(_query->query.init(&_query->mesh, kSearchNodes))) throw std::bad_alloc();
    _query->BuildIndex();
}

NavMeshData::~NavMeshData() = default;

std::optional<Vec3> NavMeshData::SamplePosition(Vec3 point, float maxDistance) const {
    const std::optional<Spot> spot = _query->Nearest(point, maxDistance);
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::optional<Vec3> NavMeshData::SamplePosition(Vec3 point, float maxDistance, GroundHint& hint) const {
    return Hinted(point, maxDistance, hint) ? hint.answer : std::nullopt;
}

bool NavMeshData::AnswersAlong(Vec3 point, float maxDistance, const Stretch& stretch) const {
    if (!stretch._holds || stretch._mesh != _number || stretch._reach != maxDistance || !IsWithinWorld(point))
        return false;
    const Vec2 offset = Vec2(point.x, point.z) - stretch._from;
    const float along = glm::dot(offset, stretch._direction);
    const float across = offset.x * stretch._direction.y - offset.y * stretch._direction.x;
    // The search's own test of the height, with its bound on the reach.
    return std::abs(across) <= stretch._room && along >= -stretch._room && along <= stretch._length + stretch._room &&
           !(std::abs(stretch._level - point.y) > std::min(maxDistance, 1e6f));
}

bool NavMeshData::SampleAlong(Vec3 point, float maxDistance, Vec3 toward, GroundHint& hint, Stretch& stretch) const {
    if (AnswersAlong(point, maxDistance, stretch)) {
        // Field by field, which spares building a whole hint on the stack to copy it.
        hint.polygon = stretch._polygon;
        hint.mesh = _number;
        hint.point = point;
        hint.reach = maxDistance;
        hint.answer.emplace(point.x, stretch._level, point.z);
        return true;
    }
    return SearchAlong(point, maxDistance, toward, hint, stretch);
}

std::optional<float> NavMeshData::HeightAlong(Vec3 point, float maxDistance, Vec3 toward, GroundHint& hint,
                                              Stretch& stretch) const {
    if (AnswersAlong(point, maxDistance, stretch)) return stretch._level;
    if (!SearchAlong(point, maxDistance, toward, hint, stretch)) return std::nullopt;
    return hint.answer->y;
}

bool NavMeshData::SearchAlong(Vec3 point, float maxDistance, Vec3 toward, GroundHint& hint, Stretch& stretch) const {
    if (!Hinted(point, maxDistance, hint)) return false;

    // A stretch is looked for once for each polygon that the search lands on along a leg, and again when the
    // walker leaves a stretch that held. Where it began too near an edge of its polygon, as a leg that sets out from
    // a corner does, it is looked for again from the next point, which a step has most often taken deep inside.
    const Vec2 from(point.x, point.z), to(toward.x, toward.z);
    const bool isTried = !stretch._holds && !stretch._nearEdge && stretch._mesh == _number &&
                         stretch._polygon == hint.polygon && stretch._to == to && stretch._reach == maxDistance;
    if (isTried) return true;
    stretch = {};
    stretch._mesh = _number;
    stretch._polygon = hint.polygon;
    stretch._to = to;
    stretch._reach = maxDistance;
    if (!(maxDistance >= 0) || !IsWithinWorld(toward) || hint.answer->x != point.x || hint.answer->z != point.z)
        return true;
    const float scale = std::max({std::abs(from.x), std::abs(from.y), std::abs(to.x), std::abs(to.y)});
    const auto polygon = static_cast<dtPolyRef>(hint.polygon);
    float room = kStretchRoom + kStretchRoomPerUnit * scale;
    bool isNearEdge;
    std::optional<Query::Along> along = _query->LevelAlong(polygon, from, to, room, isNearEdge);
    if (along && along->level != hint.answer->y) return true;
    if (!along) {
        // Along an edge the answer may be another polygon than the one that the search found here.
        room = kEdgeRoom + kEdgeRoomPerUnit * scale;
        if (room <= kLargestEdgeRoom) along = _query->EdgeAlong(polygon, from, to, room);
        if (!along) {
            stretch._nearEdge = isNearEdge;
            return true;
        }
    }
    const Vec2 start = along->from > 0 ? glm::mix(from, to, along->from) : from;
    const Vec2 end = glm::mix(from, to, along->to);
    const float length = glm::distance(start, end);
    stretch._from = start;
    stretch._length = length;
    stretch._direction = length > 0 ? (end - start) / length : Vec2(1, 0);
    stretch._room = room;
    stretch._polygon = along->answer;
    stretch._level = along->level;
    stretch._holds = true;
    return true;
}

std::optional<Vec3> NavMeshData::SearchPosition(Vec3 point, float maxDistance) const {
    const std::optional<Spot> spot = _query->Nearest(point, maxDistance, 0, true);
    return spot ? std::optional(spot->point) : std::nullopt;
}

bool NavMeshData::Hinted(Vec3 point, float maxDistance, GroundHint& hint) const {
    const bool isAsked = hint.mesh == _number && hint.point == point && hint.reach == maxDistance;
    if (!isAsked) {
        const std::optional<Spot> spot = _query->Nearest(point, maxDistance, static_cast<dtPolyRef>(hint.polygon));
        hint = {.polygon = spot ? spot->polygon : 0,
                .mesh = _number,
                .point = point,
                .reach = maxDistance,
                .answer = spot ? std::optional(spot->point) : std::nullopt};
    }
    return hint.answer.has_value();
}

std::vector<Vec3> NavMeshData::FindPath(Vec3 from, Vec3 to) const {
    GroundHint fromHint, toHint;
    return FindPath(from, to, fromHint, toHint);
}

std::vector<Vec3> NavMeshData::FindPath(Vec3 from, Vec3 to, GroundHint& fromHint, GroundHint& toHint) const {
    std::vector<Vec3> corners;
    FindPath(from, to, fromHint, toHint, corners);
    return corners;
}

void NavMeshData::FindPath(Vec3 from, Vec3 to, GroundHint& fromHint, GroundHint& toHint,
                           std::vector<Vec3>& corners) const {
    corners.clear();
    if (!Hinted(from, kPathReach, fromHint) || !Hinted(to, kPathReach, toHint)) return;
    const Spot start{static_cast<dtPolyRef>(fromHint.polygon), *fromHint.answer};
    Spot goal{static_cast<dtPolyRef>(toHint.polygon), *toHint.answer};

    // The search goes by the middles of edges and may miss the straight way across open ground.
    if (_query->IsInSight(start, goal)) {
        corners.push_back(start.point);
        corners.push_back(goal.point);
        return;
    }

    const dtNavMeshQuery& query = _query->query;
    dtPolyRef corridor[kLongestPath];
    int length = 0;
    query.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &_query->filter, corridor, &length,
                   kLongestPath);
    if (length == 0) return;
    if (corridor[length - 1] != goal.polygon) {
        query.closestPointOnPoly(corridor[length - 1], &to.x, &goal.point.x, nullptr);
    }
    corners.resize(length + 2);
    int count = 0;
    query.findStraightPath(&start.point.x, &goal.point.x, corridor, length, &corners[0].x, nullptr, nullptr, &count,
                           length + 2);
    corners.resize(count);
}

}  // namespace vosk
