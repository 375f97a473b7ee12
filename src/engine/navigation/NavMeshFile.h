#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace vosk {

/// The content of a .navmesh file: convex polygons, and for each the triangles that give its heights. The query library
/// trusts its own format blindly, so the file holds the stage before that, where every index can be checked.
struct NavMeshFile {
    static constexpr int kCorners = 6;
    static constexpr uint16_t kNone = 0xffff;

    struct Header {
        std::array<char, 4> magic{'V', 'N', 'M', '1'};
        Vec3 min{0}, max{0};
        float cellSize = 0, cellHeight = 0;
    };
    struct Polygon {
        /// Unused places at the end hold `kNone`.
        std::array<uint16_t, kCorners> corners;
        /// The polygon across each edge, or `kNone`.
        std::array<uint16_t, kCorners> neighbours;
    };
    struct Detail {
        uint32_t firstVertex, vertexCount, firstTriangle, triangleCount;
    };
    struct Triangle {
        std::array<uint8_t, 3> corners;
        /// Two bits for each edge; the lower says that it lies on the polygon's outline.
        uint8_t edgeFlags;
    };

    Header header;
    /// In cells from `header.min`.
    std::vector<std::array<uint16_t, 3>> vertices;
    std::vector<Polygon> polygons;
    /// One for each polygon. Its vertices begin with the polygon's corners.
    std::vector<Detail> details;
    std::vector<Vec3> detailVertices;
    std::vector<Triangle> detailTriangles;

    /// Both throw `std::runtime_error` unless the mesh is sound.
    static NavMeshFile Read(std::span<const uint8_t> bytes);
    std::vector<uint8_t> Write() const;
};

/// Whether a point is finite, and small enough for squared distances to stay so.
bool IsWithinWorld(Vec3 point);

}  // namespace vosk
