/*
 * Builds a navigation mesh from two triangles that share the diagonal between the low and high
 * corners.
 */
#include "tests/support/LevelGround.h"

#include "engine/navigation/NavMeshBuilder.h"

namespace vosk::test {

std::shared_ptr<NavMeshData> LevelGround(Vec2 low, Vec2 high, float height) {
    // The y of a Vec2 becomes z here.
    const std::vector<Vec3> corners{
        {low.x, height, low.y}, {low.x, height, high.y}, {high.x, height, high.y}, {high.x, height, low.y}};
    return std::make_shared<NavMeshData>(BuildNavMesh(corners, std::vector{0, 1, 2, 0, 2, 3}));
}

}  // namespace vosk::test
