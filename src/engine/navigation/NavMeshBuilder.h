#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace vosk {

struct NavMeshSettings {
    /// The side of the squares that the ground is sampled in.
    float cellSize = 0.25f;
    /// Walkable ground ends this far from a wall.
    float agentRadius = 0.25f;
    float agentHeight = 2;
    float maxStep = 0.6f;
    float maxSlopeDegrees = 50;
};

/// Cell (x, z) covers x to x + 1 and z to z + 1.
struct WalkGrid {
    int width = 0, depth = 0;
    std::function<bool(int x, int z)> isWalkable;
    /// The ground's height at a point; 0 everywhere when empty.
    std::function<float(float x, float z)> heightAt;
};

// These give the content of a .navmesh file, and throw `std::runtime_error` when nothing is walkable or the ground is
// too large. They may run on any thread.

/// Ground is the triangles that are clockwise from above.
std::vector<uint8_t> BuildNavMesh(std::span<const Vec3> vertices, std::span<const int> indices,
                                  const NavMeshSettings& settings = {});
/// The mesh is exactly the walkable cells, with no allowance for the agent's radius.
std::vector<uint8_t> BuildNavMesh(const WalkGrid& grid);

}  // namespace vosk
