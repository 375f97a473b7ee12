/*
 * Turns triangles, or a grid of walkable cells drawn as triangles, into the bytes of a navigation
 * mesh file by way of Recast. Both entries end in one pipeline that checks the input, samples the
 * ground into a heightfield, divides that into regions, and makes outlines, polygons and a height
 * mesh of them. The entries differ in how they divide: watersheds for free ground, rectangles for
 * a grid. A step that fails throws, and the owners free what was made so far.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <recastnavigation/Recast.h>

#include <memory>
#include <stdexcept>

#include "engine/navigation/NavMeshFile.h"

namespace vosk {
namespace {

constexpr float kCellHeight = 0.04f;
constexpr float kLongestEdge = 12;
/// In cells: how far a simplified outline may stray.
constexpr float kOutlineError = 0.6f;
constexpr float kHeightSampleDistance = 1;
constexpr float kHeightError = 0.06f;
// Eight grid cells, at two samples a cell. Samples 1 to 16 make the first block.
constexpr int kBlockSamples = 16;
constexpr int kLargestSide = 4096;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation mesh cannot be built from this ground");
}

template <class To, class From>
void CopyInto(std::vector<To>& list, const From* data, int count) {
    // `count` is in elements of `To`, not of `From`: three floats of Recast's are one `Vec3`. The
    // two must agree in layout, as the bytes are copied as they are.
    list.resize(count);
    if (count > 0) std::memcpy(static_cast<void*>(list.data()), data, count * sizeof(To));
}

// Reads `vertices[0]`, so there must be a vertex; the check of the indices in `Build` ensures it.
Owned<rcCompactHeightfield> FindWalkableSpace(rcContext& context, std::span<const Vec3> vertices,
                                              std::span<const int> indices, const NavMeshSettings& settings) {
    const float* points = &vertices[0].x;
    const int pointCount = static_cast<int>(vertices.size()), triangleCount = static_cast<int>(indices.size() / 3);
    Vec3 min{}, max{};
    rcCalcBounds(points, pointCount, &min.x, &max.x);
    // A border keeps the outermost cells from counting as the edge of the world.
    min -= Vec3(settings.cellSize, 0.5f * kCellHeight, settings.cellSize);
    max += Vec3(settings.cellSize, 1, settings.cellSize);
    int width, depth;
    rcCalcGridSize(&min.x, &max.x, settings.cellSize, &width, &depth);
    // Checked before the heightfield takes room for every column. With cells of 0.25 a side may
    // reach 1024 units, border included.
    Require(width <= kLargestSide && depth <= kLargestSide);

    // Recast wants these in cells: a height of 2 gives 50, a step of 0.6 gives 15.
    const int height = SaturatingCast(settings.agentHeight / kCellHeight);
    const int step = SaturatingCast(settings.maxStep / kCellHeight);
    std::vector<unsigned char> areas(triangleCount);
    // Sets only the triangles that are flat enough. The others keep the vector's 0 and are still
    // drawn below, as obstacles that nobody walks on.
    rcMarkWalkableTriangles(&context, settings.maxSlopeDegrees, points, pointCount, indices.data(), triangleCount,
                            areas.data());
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, width, depth, &min.x, &max.x, settings.cellSize, kCellHeight));
    Require(
        rcRasterizeTriangles(&context, points, pointCount, indices.data(), areas.data(), triangleCount, *solid, step));
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, step, *solid, *open));
    // Rounded up, so that the ground never ends nearer to a wall than the radius: 0.3 at cells of
    // 0.25 takes off two cells.
    Require(rcErodeWalkableArea(&context, SaturatingCast(std::ceil(settings.agentRadius / settings.cellSize)), *open));
    return open;
}

NavMeshFile ToFile(const rcPolyMesh& mesh, const rcPolyMeshDetail& detail) {
    NavMeshFile file;
    // The library rounds the ground up to the next cell, and lifts the height mesh by another.
    file.header.min = {mesh.bmin[0], mesh.bmin[1] - 0.5f * kCellHeight, mesh.bmin[2]};
    file.header.max = {mesh.bmax[0], mesh.bmax[1], mesh.bmax[2]};
    file.header.cellSize = mesh.cs;
    file.header.cellHeight = mesh.ch;
    CopyInto(file.vertices, mesh.verts, mesh.nverts);
    CopyInto(file.polygons, mesh.polys, mesh.npolys);
    CopyInto(file.details, detail.meshes, detail.nmeshes);
    CopyInto(file.detailVertices, detail.verts, detail.nverts);
    CopyInto(file.detailTriangles, detail.tris, detail.ntris);
    // The polygons' vertices count from the header's minimum and sink with it by 0.02. These are
    // in world units, so they take off that half cell and the extra whole one themselves, 0.06 in
    // all.
    for (Vec3& vertex : file.detailVertices) vertex.y -= 1.5f * kCellHeight;
    return file;
}

void SplitAtWatersheds(rcContext& context, rcCompactHeightfield& open) {
    // Regions grow from the distance field, which must come first. The zeros set no border and a
    // least area of 0, so that no region is dropped for being small.
    Require(rcBuildDistanceField(&context, open) && rcBuildRegions(&context, open, 0, 0, 0));
}

/// The span that a step leads to, when it is ground that belongs to no region yet.
rcCompactSpan* FreeNeighbour(rcCompactHeightfield& open, const rcCompactSpan& span, int x, int z, int direction) {
    if (rcGetCon(span, direction) == RC_NOT_CONNECTED) return nullptr;
    // A connection is only a place among the spans of the neighbouring cell, so that cell's first
    // index is added to it.
    const int cell = x + rcGetDirOffsetX(direction) + (z + rcGetDirOffsetY(direction)) * open.width;
    rcCompactSpan& next = open.spans[open.cells[cell].index + rcGetCon(span, direction)];
    return next.reg == 0 ? &next : nullptr;
}

/// Grows a region from one span, first along x and then by whole rows, up to the edges of its block.
void ClaimRectangle(rcCompactHeightfield& open, rcCompactSpan& corner, int x, int z) {
    // Recast's numbers for the steps to z + 1 and x + 1.
    constexpr int kAlongZ = 1, kAlongX = 2;
    // The samples begin one before the first cell.
    const auto endsBlock = [](int sample) { return sample % kBlockSamples == 0; };
    std::vector<rcCompactSpan*> row{&corner};
    for (int last = x; !endsBlock(last); ++last) {
        rcCompactSpan* next = FreeNeighbour(open, *row.back(), last, z, kAlongX);
        if (!next) break;
        row.push_back(next);
    }

    // Numbers begin at 1, as 0 means no region, and must stay below the bit with which Recast
    // marks borders.
    Require(++open.maxRegions < RC_BORDER_REG);
    for (bool isWhole = true; isWhole; ++z) {
        // The row at hand is claimed in any case; this decides only whether another follows. A
        // single null in the next row ends the loop before it is read.
        isWhole = !endsBlock(z);
        for (int i = 0; i < std::ssize(row); ++i) {
            row[i]->reg = open.maxRegions;
            row[i] = FreeNeighbour(open, *row[i], x + i, z, kAlongZ);
            isWhole = isWhole && row[i];
        }
    }
}

/// For a grid. The outlines of other shapes are simplified, which now and then loses a cell beside an obstacle.
void SplitIntoRectangles(rcContext&, rcCompactHeightfield& open) {
    for (int z = 0; z < open.height; ++z) {
        for (int x = 0; x < open.width; ++x) {
            const rcCompactCell& cell = open.cells[x + z * open.width];
            for (rcCompactSpan& span : std::span(open.spans + cell.index, cell.count)) {
                // Tests no area: with the grid's radius of 0 nothing was eroded, so each span here
                // is walkable. On open ground the first rectangle takes samples 1 to 16 both ways,
                // and the next begins at 17.
                if (span.reg == 0) ClaimRectangle(open, span, x, z);
            }
        }
    }
}

std::vector<uint8_t> Build(std::span<const Vec3> vertices, std::span<const int> indices,
                           const NavMeshSettings& settings, void (*partition)(rcContext&, rcCompactHeightfield&)) {
    // Recast does not check indices itself, so bad ones must be stopped here.
    Require(indices.size() >= 3 && std::all_of(vertices.begin(), vertices.end(), IsWithinWorld));
    for (const int index : indices) Require(index >= 0 && index < std::ssize(vertices));

    rcContext context(false);
    const Owned<rcCompactHeightfield> open = FindWalkableSpace(context, vertices, indices, settings);
    partition(context, *open);

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // The longest edge is passed in cells: 48 at a cell size of 0.25, 24 at the grid's 0.5.
    Require(rcBuildContours(&context, *open, kOutlineError, SaturatingCast(kLongestEdge / settings.cellSize), *outlines,
                            RC_CONTOUR_TESS_WALL_EDGES | RC_CONTOUR_TESS_AREA_EDGES));
    Require(rcBuildPolyMesh(&context, *outlines, NavMeshFile::kCorners, *mesh));
    // Takes the heights from `open` again, which must live until here.
    Require(rcBuildPolyMeshDetail(&context, *mesh, *open, kHeightSampleDistance, kHeightError, *detail));
    return ToFile(*mesh, *detail).Write();
}

}  // namespace

std::vector<uint8_t> BuildNavMesh(std::span<const Vec3> vertices, std::span<const int> indices,
                                  const NavMeshSettings& settings) {
    return Build(vertices, indices, settings, SplitAtWatersheds);
}

std::vector<uint8_t> BuildNavMesh(const WalkGrid& grid) {
    // Cells are drawn a hair smaller than they are, so that none spills into a blocked neighbour.
    constexpr float kInset = 1.0f / 256;
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    Vec2 origin(std::numeric_limits<float>::max());
    for (int z = 0; z < grid.depth; ++z) {
        for (int x = 0; x < grid.width; ++x) {
            if (!grid.isWalkable(x, z)) continue;
            const int first = static_cast<int>(vertices.size());
            // In this order both triangles face up; reversed, they would not count as ground.
            for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                const Vec2 at = Vec2(x, z) + glm::clamp(corner, kInset, 1 - kInset);
                vertices.emplace_back(at.x, grid.heightAt ? grid.heightAt(at.x, at.y) : 0, at.y);
            }
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
            // The least x and z may come from different cells: (5, 2) and (3, 4) give (3, 2).
            origin = glm::min(origin, Vec2(x, z));
        }
    }
    if (vertices.empty()) throw std::runtime_error("no cell of the grid is walkable");
    // This unused vertex lines the samples up with the cells.
    vertices.emplace_back(origin.x, vertices[0].y, origin.y);
    // The grid decides what is walkable, so no radius is taken off and nearly any slope passes.
    // Neighbouring cells still part where their heights differ by more than the step.
    return Build(vertices, indices, {.cellSize = 0.5f, .agentRadius = 0, .maxStep = 1.5f, .maxSlopeDegrees = 89},
                 SplitIntoRectangles);
}

}  // namespace vosk
