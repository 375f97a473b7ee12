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
constexpr int kMergedRegionCells = 400;
constexpr int kLargestSide = 4096;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation mesh cannot be built from this ground");
}

template <class To, class From>
void CopyInto(std::vector<To>& list, const From* data, int count) {
    list.resize(count);
    if (count > 0) std::memcpy(static_cast<void*>(list.data()), data, count * sizeof(To));
}

Owned<rcCompactHeightfield> FindWalkableSpace(rcContext& context, std::span<const Vec3> vertices,
                                              std::span<const int> indices, const NavMeshSettings& settings) {
    const float* points = &vertices[0].x;
    const int pointCount = static_cast<int>(vertices.size()), triangleCount = static_cast<int>(indices.size() / 3);
    Vec3 min, max;
    rcCalcBounds(points, pointCount, &min.x, &max.x);
    // A border keeps the outermost cells from counting as the edge of the world.
    min -= Vec3(settings.cellSize, 0.5f * kCellHeight, settings.cellSize);
    max += Vec3(settings.cellSize, 1, settings.cellSize);
    int width, depth;
    rcCalcGridSize(&min.x, &max.x, settings.cellSize, &width, &depth);
    Require(width <= kLargestSide && depth <= kLargestSide);

    const int height = SaturatingCast(settings.agentHeight / kCellHeight);
    const int step = SaturatingCast(settings.maxStep / kCellHeight);
    std::vector<unsigned char> areas(triangleCount);
    rcMarkWalkableTriangles(&context, settings.maxSlopeDegrees, points, pointCount, indices.data(), triangleCount,
                            areas.data());
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, width, depth, &min.x, &max.x, settings.cellSize, kCellHeight));
    Require(
        rcRasterizeTriangles(&context, points, pointCount, indices.data(), areas.data(), triangleCount, *solid, step));
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, step, *solid, *open));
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
    for (Vec3& vertex : file.detailVertices) vertex.y -= 1.5f * kCellHeight;
    return file;
}

}  // namespace

std::vector<uint8_t> BuildNavMesh(std::span<const Vec3> vertices, std::span<const int> indices,
                                  const NavMeshSettings& settings) {
    Require(indices.size() >= 3 && std::all_of(vertices.begin(), vertices.end(), IsWithinWorld));
    for (const int index : indices) Require(index >= 0 && index < std::ssize(vertices));

    rcContext context(false);
    const Owned<rcCompactHeightfield> open = FindWalkableSpace(context, vertices, indices, settings);
    Require(rcBuildRegionsMonotone(&context, *open, 0, 0, kMergedRegionCells));

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildContours(&context, *open, kOutlineError, SaturatingCast(kLongestEdge / settings.cellSize), *outlines,
                            RC_CONTOUR_TESS_WALL_EDGES | RC_CONTOUR_TESS_AREA_EDGES));
    Require(rcBuildPolyMesh(&context, *outlines, NavMeshFile::kCorners, *mesh));
    Require(rcBuildPolyMeshDetail(&context, *mesh, *open, kHeightSampleDistance, kHeightError, *detail));
    return ToFile(*mesh, *detail).Write();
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
            for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                const Vec2 at = Vec2(x, z) + glm::clamp(corner, kInset, 1 - kInset);
                vertices.emplace_back(at.x, grid.heightAt ? grid.heightAt(at.x, at.y) : 0, at.y);
            }
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
            origin = glm::min(origin, Vec2(x, z));
        }
    }
    if (vertices.empty()) throw std::runtime_error("no cell of the grid is walkable");
    // This unused vertex lines the samples up with the cells.
    vertices.emplace_back(origin.x, vertices[0].y, origin.y);
    return BuildNavMesh(vertices, indices,
                        {.cellSize = 0.5f, .agentRadius = 0, .maxStep = 1.5f, .maxSlopeDegrees = 89});
}

}  // namespace vosk
