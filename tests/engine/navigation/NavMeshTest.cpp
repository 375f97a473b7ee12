#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshFile.h"
#include "tests/support/ErrorLog.h"

namespace vosk {
namespace {

using test::TakeErrors;

float GroundDistanceOf(Vec3 from, Vec3 to) { return glm::length(Vec2(to.x - from.x, to.z - from.z)); }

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

TEST(NavMesh, AWalkersHintLeavesEveryAnswerAsItWas) {
    // Hills with holes, and a floor under a bridge, where a column meets two polygons.
    constexpr int kSide = 48;
    std::mt19937 random(11);
    std::vector<bool> walkable(kSide * kSide);
    for (size_t i = 0; i < walkable.size(); ++i) walkable[i] = random() % 6 != 0;
    const NavMeshData hills(BuildNavMesh({kSide, kSide, [&](int x, int z) -> bool { return walkable[z * kSide + x]; },
                                          [](float x, float z) { return std::sin(x / 5) * std::cos(z / 7) * 2; }}));
    const std::vector<Vec3> corners{{0, 0, 0},  {0, 0, 30},  {30, 0, 30}, {30, 0, 0},
                                    {10, 5, 0}, {10, 5, 30}, {20, 5, 30}, {20, 5, 0}};
    const NavMeshData bridge(BuildNavMesh(corners, std::vector{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));

    for (const NavMeshData* mesh : {&hills, &bridge}) {
        NavMeshData::GroundHint hint;
        Vec3 point(5, 0, 5);
        std::uniform_real_distribution<float> step(-0.3f, 0.3f), anywhere(-5, 55), height(-3, 8);
        for (int i = 0; i < 20'000; ++i) {
            // Mostly a walk, now and then a jump; the hint may come from the other mesh.
            if (i % 500 == 0) point = {anywhere(random), height(random), anywhere(random)};
            if (i % 3000 == 1) hint = {};
            point += Vec3(step(random), step(random) * 0.2f, step(random));
            const float reach = std::array{4.0f, 100.0f, 0.5f, 0.0f}[i / 250 % 4];
            const std::optional<Vec3> full = mesh->SamplePosition(point, reach);
            const std::optional<Vec3> hinted = mesh->SamplePosition(point, reach, hint);
            ASSERT_EQ(hinted.has_value(), full.has_value()) << i;
            if (full) {
                ASSERT_EQ(*hinted, *full) << i << " at " << point.x << ", " << point.y << ", " << point.z;
            }
        }
        EXPECT_FALSE(mesh->SamplePosition({NAN, 0, 5}, 100, hint));
    }
}

TEST(NavMesh, TheIndexHintsAndRepeatsAnswerAsTheLibrarysOwnSearch) {
    // A level field with holes and a wall, as the maps' meshes are; hills with holes; a floor under a bridge.
    constexpr int kSide = 48;
    std::mt19937 random(5);
    std::vector<bool> walkable(kSide * kSide);
    for (size_t i = 0; i < walkable.size(); ++i) walkable[i] = random() % 7 != 0;
    const auto isWalkable = [&](int x, int z) -> bool { return walkable[z * kSide + x] && (z != 20 || x < 8); };
    const std::vector<uint8_t> field = BuildNavMesh({kSide, kSide, isWalkable});
    const std::vector<uint8_t> hills = BuildNavMesh(
        {kSide, kSide, isWalkable, [](float x, float z) { return std::sin(x / 5) * std::cos(z / 7) * 2; }});
    const std::vector<Vec3> corners{{0, 0, 0},  {0, 0, 30},  {30, 0, 30}, {30, 0, 0},
                                    {10, 5, 0}, {10, 5, 30}, {20, 5, 30}, {20, 5, 0}};
    const std::vector<uint8_t> bridge = BuildNavMesh(corners, std::vector{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});

    for (const std::vector<uint8_t>* bytes : {&field, &hills, &bridge}) {
        const NavMeshData mesh(*bytes);
        // The corners of polygons and of height meshes, a hair inside and outside, the cells' edges and middles, and
        // points anywhere, off the mesh too.
        const NavMeshFile file = NavMeshFile::Read(*bytes);
        std::vector<Vec3> points;
        for (const std::array<uint16_t, 3>& vertex : file.vertices) {
            const Vec3 corner =
                file.header.min + Vec3(vertex[0], vertex[1], vertex[2]) *
                                      Vec3(file.header.cellSize, file.header.cellHeight, file.header.cellSize);
            for (const float offset : {0.0f, 0.0005f, -0.0005f, 0.0015f, -0.003f, 0.011f})
                points.push_back(corner + Vec3(offset, 0.1f, -offset));
        }
        for (const Vec3& vertex : file.detailVertices) points.push_back(vertex + Vec3(0.0004f, -0.2f, 0));
        std::uniform_real_distribution<float> anywhere(-8, kSide + 8), height(-3, 8), cell(0, kSide);
        for (int i = 0; i < 4000; ++i) {
            const float x = std::floor(cell(random)), z = std::floor(cell(random));
            points.emplace_back(x, height(random), z + 0.5f);
            points.emplace_back(x + 0.5f, 0, z + 0.5f);
            points.emplace_back(x + 1.0f / 256, height(random), z);
            points.emplace_back(anywhere(random), height(random), anywhere(random));
        }
        points.insert(points.end(), {{-40, 0, 5}, {1e5f, 0, 1e5f}, {5, -1e5f, 5}, {5, 1e4f, 5}});

        NavMeshData::GroundHint hint;
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec3 point = points[i];
            const float reach = std::array{100.0f, 4.0f, 0.5f, 0.0f, 10.0f}[i % 5];
            const std::optional<Vec3> searched = mesh.SearchPosition(point, reach);
            const std::optional<Vec3> indexed = mesh.SamplePosition(point, reach);
            ASSERT_EQ(indexed, searched) << i << " at " << point.x << ", " << point.y << ", " << point.z;
            // A hint from the point before, and the same question again.
            for (int ask = 0; ask < 2; ++ask) ASSERT_EQ(mesh.SamplePosition(point, reach, hint), searched) << i;
        }

        NavMeshData::GroundHint fromHint, toHint;
        for (size_t i = 0; i + 1 < points.size(); i += 7) {
            ASSERT_EQ(mesh.FindPath(points[i], points[i + 1], fromHint, toHint),
                      mesh.FindPath(points[i], points[i + 1]))
                << i;
        }
    }
}

// Walkers on their way to a corner, stepping as agents do, are answered as the library's own search answers them:
// across the edges of polygons, to corners on edges and off the mesh, when they jump or ask with another reach, and
// when the mesh they found their stretch on is swapped for another at the same place. A walker beside it that asks
// only for the height, whose hint its stretch leaves alone, finds the same heights.
TEST(NavMesh, AWalkerOnItsStretchFindsTheGroundAsTheSearchDoes) {
    constexpr int kSide = 40;
    std::mt19937 random(3);
    std::vector<bool> walkable(kSide * kSide);
    for (size_t i = 0; i < walkable.size(); ++i) walkable[i] = random() % 9 != 0;
    const auto isWalkable = [&](int x, int z) -> bool { return walkable[z * kSide + x] && (z != 20 || x < 8); };
    const NavMeshData field(BuildNavMesh({kSide, kSide, isWalkable}));
    const NavMeshData raised(BuildNavMesh({kSide, kSide, isWalkable, [](float, float) { return 1.5f; }}));
    const NavMeshData hills(BuildNavMesh(
        {kSide, kSide, isWalkable, [](float x, float z) { return std::sin(x / 5) * std::cos(z / 7) * 2; }}));
    const std::vector<Vec3> corners{{0, 0, 0},  {0, 0, 30},  {30, 0, 30}, {30, 0, 0},
                                    {10, 5, 0}, {10, 5, 30}, {20, 5, 30}, {20, 5, 0}};
    const NavMeshData bridge(BuildNavMesh(corners, std::vector{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));

    std::uniform_real_distribution<float> anywhere(-4, kSide + 4), inside(1, kSide - 1), stride(0.01f, 0.4f);
    std::uniform_int_distribution<int> cell(0, kSide);
    struct Walk {
        const NavMeshData* mesh;
        /// Every so many steps, most often halfway along a leg, the walker goes on on the other mesh, with its
        /// hint and stretch.
        const NavMeshData* other;
    };
    for (const auto& [first, second] : {Walk{&field, &raised}, Walk{&hills, &field}, Walk{&bridge, &field}}) {
        NavMeshData::GroundHint hint, heightHint;
        NavMeshData::Stretch stretch, heightStretch;
        Vec3 point(inside(random), 0, inside(random));
        int steps = 0, held = 0;
        for (int leg = 0; leg < 600; ++leg) {
            // Corners in the open, on the edges of cells where polygons meet, and beyond the mesh.
            Vec3 corner(inside(random), 0, inside(random));
            if (leg % 3 == 1) corner = Vec3(cell(random), 0, cell(random));
            if (leg % 17 == 5) corner = Vec3(anywhere(random), 0, anywhere(random));
            if (leg % 23 == 7) point = Vec3(anywhere(random), 3, anywhere(random));
            const float reach = leg % 11 == 3 ? 0.5f : 4.0f;
            for (int step = 0; step < 400 && GroundDistanceOf(point, corner) > 1e-3f; ++step, ++steps) {
                const NavMeshData& mesh = steps / 1500 % 2 ? *second : *first;
                const float distance = GroundDistanceOf(point, corner);
                point = glm::mix(point, corner, std::min(stride(random) / distance, 1.0f));
                // Now and then it is lifted off the ground, within the reach or beyond it.
                if (step % 97 == 13) point.y += step % 2 ? 3.9f : 4.2f;
                const std::optional<Vec3> searched = mesh.SearchPosition(point, reach);
                const std::optional<Vec3> along =
                    mesh.SampleAlong(point, reach, corner, hint, stretch) ? hint.answer : std::nullopt;
                ASSERT_EQ(along, searched) << leg << ", " << step << " at " << point.x << ", " << point.y << ", "
                                           << point.z << " to " << corner.x << ", " << corner.z;
                ASSERT_EQ(mesh.HeightAlong(point, reach, corner, heightHint, heightStretch),
                          searched ? std::optional(searched->y) : std::nullopt)
                    << leg << ", " << step;
                held += stretch.Holds();
                if (along) point.y = along->y;
            }
        }
        // On level ground most steps are on a stretch; over hills and where the floor lies under the bridge none is.
        if (first == &field) {
            EXPECT_GT(held, steps / 2);
        } else if (first == &hills) {
            EXPECT_LT(held, steps / 2);
        }
    }
}

// A walker on a path sets out on each leg from a corner of the path, which is a corner of polygons, too near their
// edges for a stretch; a step or two on, deep inside its polygon, it finds one there, and every point it asks about on
// the way, on the stretch or off it, is answered with the point and the polygon that a search from nothing finds.
TEST(NavMesh, AWalkerThatSetsOutFromACornerFindsItsStretchAStepLater) {
    constexpr int kSide = 32;
    std::mt19937 random(13);
    std::vector<bool> walkable(kSide * kSide);
    for (size_t i = 0; i < walkable.size(); ++i) walkable[i] = random() % 9 != 0;
    const auto isWalkable = [&](int x, int z) -> bool { return walkable[z * kSide + x] && (z != 16 || x < 6); };
    const NavMeshData mesh(BuildNavMesh({kSide, kSide, isWalkable, [](float, float) { return 1.5f; }}));

    std::uniform_real_distribution<float> inside(1, kSide - 1);
    NavMeshData::GroundHint hint;
    NavMeshData::Stretch stretch;
    int legs = 0, later = 0, held = 0;
    Vec3 point = *mesh.SamplePosition({inside(random), 0, inside(random)}, 100);
    for (int walk = 0; walk < 200; ++walk) {
        const std::vector<Vec3> path = mesh.FindPath(point, {inside(random), 0, inside(random)});
        for (size_t corner = 1; corner < path.size(); ++corner, ++legs) {
            const Vec3 to = path[corner];
            for (int step = 0; GroundDistanceOf(point, to) > 1e-3f; ++step) {
                // As an agent steps, and lifted now and then within the reach.
                point = glm::mix(point, to, std::min(0.06f / GroundDistanceOf(point, to), 1.0f));
                if (step % 13 == 6) point.y += 2;
                const std::optional<Vec3> searched = mesh.SearchPosition(point, 4);
                NavMeshData::GroundHint fresh;
                mesh.SamplePosition(point, 4, fresh);
                const std::optional<Vec3> along =
                    mesh.SampleAlong(point, 4, to, hint, stretch) ? hint.answer : std::nullopt;
                ASSERT_EQ(along, searched) << legs << ", " << step << " at " << point.x << ", " << point.y << ", "
                                           << point.z << " to " << to.x << ", " << to.z;
                ASSERT_EQ(hint.polygon, fresh.polygon) << legs << ", " << step;
                if (along) point.y = along->y;
                if (step >= 2 && GroundDistanceOf(point, to) > 0.1f) {
                    ++later;
                    held += stretch.Holds();
                }
            }
        }
    }
    EXPECT_GT(legs, 200);
    EXPECT_GT(held, later * 9 / 10) << held << " of " << later << " steps along " << legs << " legs";
}

// Paths go round corners, so walkers go along the edges of polygons: along walls, along the edges that two polygons
// share, straight or slanting. There a walker finds its ground on a stretch along the edge, with the point and the
// polygon that a search from nothing finds, also when it is lifted or asks with another reach; but never where the
// floor runs under a bridge, where the search must choose between them.
TEST(NavMesh, AWalkerAlongAnEdgeFindsItsGroundWithoutASearch) {
    constexpr int kSide = 32;
    std::mt19937 random(9);
    std::vector<bool> walkable(kSide * kSide);
    for (size_t i = 0; i < walkable.size(); ++i) walkable[i] = random() % 9 != 0;
    const auto isWalkable = [&](int x, int z) -> bool { return walkable[z * kSide + x] && (z != 20 || x < 8); };
    const std::vector<uint8_t> field = BuildNavMesh({kSide, kSide, isWalkable});
    const std::vector<uint8_t> raised = BuildNavMesh({kSide, kSide, isWalkable, [](float, float) { return 1.5f; }});
    const std::vector<Vec3> corners{{0, 0, 0},  {0, 0, 30},  {30, 0, 30}, {30, 0, 0},
                                    {10, 5, 0}, {10, 5, 30}, {20, 5, 30}, {20, 5, 0}};
    const std::vector<uint8_t> bridge = BuildNavMesh(corners, std::vector{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});

    for (const std::vector<uint8_t>* bytes : {&field, &raised, &bridge}) {
        const NavMeshData mesh(*bytes);
        const NavMeshFile file = NavMeshFile::Read(*bytes);
        const auto cornerOf = [&](uint16_t vertex) {
            const std::array<uint16_t, 3>& at = file.vertices[vertex];
            return file.header.min +
                   Vec3(at[0], at[1], at[2]) * Vec3(file.header.cellSize, file.header.cellHeight, file.header.cellSize);
        };
        NavMeshData::GroundHint hint;
        NavMeshData::Stretch stretch;
        int edges = 0, steps = 0, spared = 0, underBridge = 0;
        for (const NavMeshFile::Polygon& polygon : file.polygons) {
            const int count =
                static_cast<int>(std::find(polygon.corners.begin(), polygon.corners.end(), NavMeshFile::kNone) -
                                 polygon.corners.begin());
            for (int i = 0; i < count; ++i, ++edges) {
                const Vec3 from = cornerOf(polygon.corners[i]), to = cornerOf(polygon.corners[(i + 1) % count]);
                const float reach = std::array{4.0f, 100.0f, 0.5f}[edges % 3];
                Vec3 point = from;
                for (int step = 0; GroundDistanceOf(point, to) > 1e-3f; ++step) {
                    point = glm::mix(point, to, std::min(0.07f / GroundDistanceOf(point, to), 1.0f));
                    // Now and then it is lifted, within the reach or beyond it.
                    if (step % 9 == 4) point.y += step % 2 ? 3.0f : 4.2f;
                    const std::optional<Vec3> searched = mesh.SearchPosition(point, reach);
                    NavMeshData::GroundHint fresh;
                    mesh.SamplePosition(point, reach, fresh);
                    const bool isSpared = mesh.AnswersAlong(point, reach, stretch);
                    const std::optional<Vec3> along =
                        mesh.SampleAlong(point, reach, to, hint, stretch) ? hint.answer : std::nullopt;
                    ASSERT_EQ(along, searched) << edges << ", " << step << " at " << point.x << ", " << point.y << ", "
                                               << point.z << " to " << to.x << ", " << to.z;
                    ASSERT_EQ(hint.polygon, fresh.polygon) << edges << ", " << step;
                    // Away from the corners, where other polygons meet the edge.
                    if (GroundDistanceOf(point, from) > 0.05f && GroundDistanceOf(point, to) > 0.05f) {
                        ++steps;
                        spared += isSpared;
                        underBridge += isSpared && point.x > 9 && point.x < 21 && from.y < 2;
                    }
                    point.y = along ? along->y : from.y;
                }
            }
        }
        if (bytes == &bridge) {
            EXPECT_EQ(underBridge, 0);
        } else {
            EXPECT_GT(spared, steps * 8 / 10) << spared << " of " << steps << " along " << edges << " edges";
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

TEST(NavMesh, AClearLineToAPointWherePolygonsMeetIsWalkedStraight) {
    // Open ground cut into rectangles by a wall at x = 10 with a gap at z >= 6, a hole at (4, 4), and two cells (6, 8)
    // and (7, 9) that touch only at the corner (7, 9), the cells beside them being holes.
    const auto isWalkable = [](int x, int z) {
        return (x != 10 || z >= 6) && !(x == 4 && z == 4) && !(x == 7 && z == 8) && !(x == 6 && z == 9);
    };
    const NavMeshData mesh(BuildNavMesh({14, 12, isWalkable}));
    const std::vector<Vec3> corners{{0, 0, 0},  {0, 0, 30},  {30, 0, 30}, {30, 0, 0},
                                    {10, 5, 0}, {10, 5, 30}, {20, 5, 30}, {20, 5, 0}};
    const NavMeshData bridge(BuildNavMesh(corners, std::vector{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));

    struct Case {
        const NavMeshData& mesh;
        Vec3 from{}, to{};
        bool isStraight;
    };
    for (const auto& [ground, from, to, isStraight] : std::initializer_list<Case>{
             // Ends on the corner where a cell's polygon touches another's alone, from either side.
             {mesh, {4.5f, 0, 6.5f}, {7, 0, 9}, true},
             {mesh, {8.5f, 0, 11.5f}, {7, 0, 9}, true},
             {mesh, {6.2f, 0, 1.5f}, {7, 0, 9}, true},
             {mesh, {12.5f, 0, 11.5f}, {7, 0, 9}, true},
             // Ends on the edges and corners of cells, which the rectangles share.
             {mesh, {1.5f, 0, 1.5f}, {6, 0, 3}, true},
             {mesh, {6, 0, 3}, {1.5f, 0, 1.5f}, true},
             {mesh, {0.5f, 0, 7.5f}, {9, 0, 7}, true},
             {mesh, {12.5f, 0, 11.5f}, {11, 0, 8}, true},
             {mesh, {2.5f, 0, 10.5f}, {3, 0, 5.5f}, true},
             // Across the wall, across the hole, and from the floor to the bridge above it.
             {mesh, {9.5f, 0, 1.5f}, {11.5f, 0, 1.5f}, false},
             {mesh, {3.5f, 0, 3.5f}, {5.5f, 0, 5.5f}, false},
             {bridge, {15, 0, 2}, {15, 5, 28}, false},
         }) {
        const std::vector<Vec3> path = ground.FindPath(from, to);
        ASSERT_GE(path.size(), 2u) << from.x << ", " << from.z;
        EXPECT_EQ(path.size() == 2 && path.back() == to, isStraight)
            << from.x << ", " << from.z << " to " << to.x << ", " << to.z << ": " << path.size();
    }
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

TEST(NavMesh, PolygonsThatDoNotShareTheirEdgesWithTheirNeighboursAreRefused) {
    // A polygon that is its own neighbour across every edge, which once sent the search for a straight way round in
    // circles for ever.
    const std::string hex =
        "564e4d31000400bf8ad723bd000000bf00f007410000404000f007410000003f0ad7233d0a000000070001001100070001000b00"
        "070001000100010001010100000001001100090001000b0009000100110011000100110011000102010009000100013a05000000"
        "040000000100ffffffff0000000000000000ffffffffffff0100020003000400ffffffffffffffffffff0000ffffffff05000600"
        "0700ffffffffffff0400ffff0300ff7fffffffff0500070008000900ffffffff0200ffffffffffffffffffff0000060005000100"
        "ffffffffffff0200ffff0000ffffffff050000000000000003000000000000000100000003000000040000000100000002000000"
        "070000000300000003000000010000000a0000000400000004000000020000000e00000004000000060000000200000012000000"
        "00000000000000000000004100004040000000000000004100004040000000000000a04000004040000000000000a04000004040"
        "000000000000000000000000000000000000000000000000000000000000004100008040000000000000a0400000804000000000"
        "0000004100000041000000000000004100008040000000000080a040000000410000000000000041000000410000000000000000"
        "00008040000000000000000000004040000000000000004100008040000000000000004100008040000000000000a04000004040"
        "000000000000a040080000000200011501020211030000050200011503000211000102050300021100010205";
    std::vector<uint8_t> hostile;
    for (size_t i = 0; i < hex.size(); i += 2) hostile.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    const auto bundle = Bundle::Open("ground", Archive::MakeZip({{"Hostile.navmesh", hostile}}));
    EXPECT_FALSE(bundle->Load<NavMeshData>("Hostile"));
    EXPECT_EQ(TakeErrors("\"Hostile.navmesh\" of bundle \"ground\": a neighbour does not share its edge"), 1);

    const std::vector<uint8_t> sound = BuildNavMesh({8, 8, [](int x, int z) { return x != 3 || z > 4; }});
    const NavMeshFile file = NavMeshFile::Read(sound);
    const auto neighboursOf = [&](size_t polygon) {
        return sizeof file.header + 2 * sizeof(uint32_t) + file.vertices.size() * sizeof file.vertices[0] +
               polygon * sizeof(NavMeshFile::Polygon) + offsetof(NavMeshFile::Polygon, neighbours);
    };
    // The first polygon that has a neighbour, across which edge, and a third polygon.
    size_t polygon = 0, edge = 0;
    while (file.polygons[polygon].neighbours[edge] == NavMeshFile::kNone) {
        if (++edge == NavMeshFile::kCorners) edge = 0, ++polygon;
    }
    const uint16_t neighbour = file.polygons[polygon].neighbours[edge];
    uint16_t other = 0;
    while (other == polygon || other == neighbour) ++other;
    const size_t back =
        std::find(file.polygons[neighbour].neighbours.begin(), file.polygons[neighbour].neighbours.end(), polygon) -
        file.polygons[neighbour].neighbours.begin();
    for (const auto& [at, value] : {std::pair(neighboursOf(polygon) + 2 * edge, static_cast<uint16_t>(polygon)),
                                    {neighboursOf(polygon) + 2 * edge, other},
                                    {neighboursOf(neighbour) + 2 * back, NavMeshFile::kNone}}) {
        std::vector<uint8_t> damaged = sound;
        std::memcpy(&damaged[at], &value, sizeof value);
        EXPECT_THROW(NavMeshData{damaged}, std::runtime_error) << at << " = " << value;
    }
}

}  // namespace
}  // namespace vosk
