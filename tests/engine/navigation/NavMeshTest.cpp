#include <gtest/gtest.h>

#include <random>

#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"

namespace vosk {
namespace {

float LengthOf(const std::vector<Vec3>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

TEST(NavMesh, HoldsExactlyTheWalkableCellsAtTheHeightOfTheGround) {
    constexpr int kSide = 96;
    std::mt19937 random(7);
    std::vector<bool> walkable(kSide * kSide);
    for (size_t i = 0; i < walkable.size(); ++i) walkable[i] = i / kSide > 70 || random() % 8 != 0;
    const WalkGrid grid{kSide, kSide, [&](int x, int z) -> bool { return walkable[z * kSide + x]; },
                        [](float x, float z) { return 3 + std::sin(x / 7) * std::cos(z / 9) * 1.5f; }};
    const NavMeshData mesh(BuildNavMesh(grid));

    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            const Vec3 centre(x + 0.5f, 0, z + 0.5f);
            const std::optional<Vec3> point = mesh.SamplePosition(centre, 100);
            ASSERT_TRUE(point);
            ASSERT_EQ(point->x == centre.x && point->z == centre.z, grid.isWalkable(x, z)) << x << ", " << z;
            ASSERT_NEAR(point->y, grid.heightAt(point->x, point->z), 0.25f) << x << ", " << z;
        }
    }
}

TEST(NavMesh, PathsGoRoundWallsAndStopShortOfIslands) {
    // A wall at x = 10 with a gap at its far end, and an unbroken one at x = 20.
    const NavMeshData mesh(BuildNavMesh({30, 20, [](int x, int z) { return (x != 10 || z >= 18) && x != 20; }}));

    EXPECT_EQ(mesh.FindPath({1.5f, 0, 1.5f}, {8.5f, 0, 17.5f}).size(), 2u);
    const std::vector<Vec3> around = mesh.FindPath({9.5f, 0, 0.5f}, {11.5f, 0, 0.5f});
    EXPECT_NEAR(LengthOf(around), 36, 0.1f);
    EXPECT_NEAR(around.back().y, 0, 0.01f);
    EXPECT_NEAR(mesh.FindPath({15, 0, 5}, {25, 0, 5}).back().x, 20, 0.01f);
    EXPECT_TRUE(mesh.FindPath({15, 0, 5}, {500, 0, 5}).empty());

    EXPECT_NEAR(mesh.SamplePosition({-40, 0, 5}, 100)->x, 0, 0.01f);
    EXPECT_FALSE(mesh.SamplePosition({-40, 0, 5}, 39));
    EXPECT_FALSE(mesh.SamplePosition({NAN, 0, 5}, 100));
}

TEST(NavMesh, TrianglesLeaveRoomForTheAgent) {
    const std::vector<Vec3> corners{{0, 1, 0}, {0, 1, 10}, {10, 1, 10}, {10, 1, 0}};
    const NavMeshData mesh(BuildNavMesh(corners, std::vector{0, 1, 2, 0, 2, 3}, {.agentRadius = 1}));
    EXPECT_NEAR(mesh.SamplePosition({0, 1, 5}, 5)->x, 1, 0.26f);
    EXPECT_THROW(BuildNavMesh(corners, std::vector{0, 2, 1}), std::runtime_error) << "it faces down";
    EXPECT_THROW(BuildNavMesh(corners, std::vector{0, 1, 4}), std::runtime_error);
}

TEST(NavMesh, DamagedDataIsRefusedOrHarmless) {
    const std::vector<uint8_t> sound = BuildNavMesh({8, 8, [](int x, int z) { return x != 3 || z > 4; }});
    for (size_t size = 0; size < sound.size(); ++size) {
        EXPECT_THROW(NavMeshData(std::span(sound).first(size)), std::runtime_error) << size;
    }
    for (size_t at = 0; at < sound.size(); ++at) {
        for (const uint8_t value : {0x00, 0x7f, 0xff}) {
            std::vector<uint8_t> damaged = sound;
            damaged[at] = value;
            try {
                NavMeshData(damaged).FindPath({-1, 0, 1}, {7, 0, 1});
            } catch (const std::runtime_error&) {
            }
        }
    }
}

}  // namespace
}  // namespace vosk
