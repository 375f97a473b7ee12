/*
 * Compares the game's path finder with the plain one on random maps, then pins its special cases
 * on small hand-made maps, along with the lookups of the walk grid. Paths are compared as text
 * through Describe, so a failure prints both routes. Blocked ground comes from the grid's bytes,
 * while cells taken by actors are set on the finder afterwards; a path must respect both.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/world/grid/PlainPathFinder.h"
#include "world/grid/Astar.h"

namespace vosk::test {
namespace {

using AStar::Astar;
using AStar::Path;

/// A map with random obstacles, and random cells taken by actors, known to both finders.
struct RandomGround {
    RandomGround(std::mt19937& dice, int width, int height, float obstacles, float actors) : width(width) {
        std::bernoulli_distribution blocked(obstacles), taken(actors);
        // Both finders get the same bytes, in which 0 is an obstacle and 1 is open ground.
        for (int i = 0; i < width * height; ++i) bytes.push_back(blocked(dice) ? 0 : 1);
        finder.SetGrid(WalkGrid(bytes, width));
        plain.emplace(bytes, width);
        for (int z = 0; z < height; ++z) {
            for (int x = 0; x < width; ++x) {
                if (!taken(dice)) continue;
                // Aims at the middle of the cell, at a height that must not matter. The dice are
                // thrown for obstacles too, so a cell can be both blocked and taken.
                finder.SetCollision(Vec3(x + 0.5f, 3, z + 0.5f), false);
                plain->SetWalkable({x, z}, false);
            }
        }
    }

    int width;
    std::vector<uint8_t> bytes;
    Astar finder;
    std::optional<PlainPathFinder> plain;
};

// Paths are stored with the end first, so they are read backwards to print the steps in walking
// order. An empty path gives an empty text, which keeps it apart from "none".
std::string Describe(const std::optional<Path>& path) {
    if (!path) return "none";
    std::string text;
    for (auto cell = path->rbegin(); cell != path->rend(); ++cell) text += fmt::format("({},{}) ", cell->x, cell->z);
    return text;
}

TEST(PathFinder, FindsTheSamePathsAsThePlainSearchOnRandomGround) {
    // A fixed seed makes a failing map and search come up again on the next run.
    std::mt19937 dice(20261228);
    int reached = 0, stepped = 0, none = 0;
    for (int map = 0; map < 24; ++map) {
        const int width = std::uniform_int_distribution(8, 80)(dice),
                  height = std::uniform_int_distribution(8, 80)(dice);
        RandomGround ground(dice, width, height, std::uniform_real_distribution(0.0f, 0.45f)(dice),
                            std::uniform_real_distribution(0.0f, 0.1f)(dice));
        // Some ends lie off the map, beyond its last column or below its first row.
        std::uniform_real_distribution<float> x(-2, static_cast<float>(width) + 2),
            z(-2, static_cast<float>(height) + 2);
        for (int search = 0; search < 40; ++search) {
            // The start is folded to values of zero or more, though it may still lie past the far
            // edges; the end may also be negative.
            const Vec2 from(std::abs(x(dice)), std::abs(z(dice))), to(x(dice), z(dice));
            const std::optional<Path> expected = ground.plain->FindPath(from, to);
            const std::optional<Path> found = ground.finder.FindPath(Cell::Of(from), Cell::Of(to));
            ASSERT_EQ(Describe(found), Describe(expected))
                << "map " << map << " from " << from.x << "," << from.y << " to " << to.x << "," << to.y;
            if (!found) {
                ++none;
            } else if (!found->empty() && found->front() == Cell::Of(to)) {
                ++reached;
            } else {
                ++stepped;
            }
        }
    }
    // The cases are all there.
    EXPECT_GT(reached, 200);
    EXPECT_GT(stepped, 50);
    EXPECT_GT(none, 10);
}

TEST(PathFinder, KeepsItsOddities) {
    std::vector<uint8_t> open(64 * 64, 1);
    // The cases below share this finder and their taken cells pile up, so each one uses its own
    // corner of the map.
    Astar finder(WalkGrid(open, 64));
    EXPECT_EQ(Describe(finder.FindPath({10, 4}, {10, 4})), "") << "the same cell is an empty path";
    EXPECT_EQ(Describe(finder.FindPath(Cell::Of(Vec2(10.7f, 4.2f)), {11, 4})), "(11,4) ");

    // An end that is taken gets the best first step; of equal ones, the earlier in the search's order.
    finder.SetCollision({20, 0, 19}, false);
    // (19,19) and (21,19) tie: both are 1 from the end, plus 0.3 for the diagonal and a cost of 2,
    // which makes 3.3. The side cell (21,20) comes to 1.41 + 2 = 3.41.
    EXPECT_EQ(Describe(finder.FindPath({20, 20}, {20, 19})), "(19,19) ");
    finder.SetCollision({12, 0, 8}, false);
    finder.SetCollision({11, 0, 9}, false);
    // (10,9) and (11,10) are both about 2.24 from the end, and the cell in the row below is looked
    // at first.
    EXPECT_EQ(Describe(finder.FindPath({10, 10}, {12, 8})), "(10,9) ");

    // A corner of two blocked cells is cut.
    finder.SetCollision({31, 0, 30}, false);
    finder.SetCollision({30, 0, 31}, false);
    EXPECT_EQ(Describe(finder.FindPath({30, 30}, {31, 31})), "(31,31) ");

    // Walled in.
    for (const Cell offset : kNeighbourOffsets)
        finder.SetCollision(Cell{5, 50}.AtHeight(0) + offset.AtHeight(0), false);
    EXPECT_EQ(Describe(finder.FindPath({5, 50}, {9, 50})), "none");
    // The start counts as reached before its neighbours matter, so being walled in changes nothing
    // here.
    EXPECT_EQ(Describe(finder.FindPath({5, 50}, {5, 50})), "");

    // Too far for 200 expansions: a single step towards the end.
    std::vector<uint8_t> wide(512 * 512, 1);
    finder.SetGrid(WalkGrid(wide, 512));
    // Drops the cells taken in the cases above, so that the new map is wholly open.
    finder.ClearCollisions();
    EXPECT_EQ(Describe(finder.FindPath({0, 0}, {300, 300})), "(1,1) ");
}

TEST(PathFinder, OnlyTheMapsOwnCellsAreWalkable) {
    // Two rows of three; the last column of the first row is blocked, the next row is open.
    const std::vector<uint8_t> bytes{1, 1, 0, 1, 1, 1};
    const WalkGrid grid(bytes, 3);
    for (const auto& [cell, walkable] : {std::pair{Cell{0, 0}, true},
                                         {Cell{2, 0}, false},
                                         {Cell{3, 0}, false},   // would read (0, 1)
                                         {Cell{-1, 1}, false},  // would read (2, 0)
                                         {Cell{2, 1}, true},
                                         {Cell{0, 2}, false},
                                         {Cell{0, -1}, false}}) {
        EXPECT_EQ(grid.Allows(cell), walkable) << cell.x << "," << cell.z;
    }
    Astar finder(grid);
    // (2,1) is the best step because it lies 1.41 from (3,0), against 2.24 for (1,1); the
    // diagonal's 0.3 does not make up the difference.
    EXPECT_EQ(Describe(finder.FindPath({1, 0}, {3, 0})), "(2,1) ") << "the way to an end off the map";
    // Start and end of the move share a cell. Freeing the old cell after taking the new one would
    // leave it free.
    finder.SetMoveCollision({1, 0, 1}, {1, 0, 1});
    EXPECT_TRUE(finder.IsOccupied({1, 1})) << "a move within its cell keeps it taken";
}

TEST(WalkGrid, TheNearestWalkableCellLooksRightThenLeftThenAboveAndBelow) {
    using Cells = std::vector<Cell>;
    // The rows fix the order one preference at a time: the cell itself, the right column, the left
    // column, then above and below. In the left column the middle cell comes before the upper one.
    // A cell two columns away is not found at all.
    for (const auto& [open, nearest] : {std::pair{Cells{{2, 2}, {3, 2}}, std::optional(Cell{2, 2})},
                                        {Cells{{3, 1}, {3, 3}, {1, 2}, {2, 3}}, Cell{3, 1}},
                                        {Cells{{3, 3}, {1, 1}}, Cell{3, 3}},
                                        {Cells{{1, 3}, {2, 3}, {2, 1}, {1, 2}}, Cell{1, 2}},
                                        {Cells{{1, 3}, {2, 3}, {2, 1}}, Cell{1, 3}},
                                        {Cells{{2, 1}, {2, 3}}, Cell{2, 3}},
                                        {Cells{{2, 1}, {4, 2}}, Cell{2, 1}},
                                        {Cells{{4, 2}, {0, 0}}, std::nullopt}}) {
        std::vector<uint8_t> bytes(25, 0);
        // Row after row, five to a row: cell (3,1) is byte 3 + 1 * 5 = 8.
        for (const Cell cell : open) bytes[static_cast<size_t>(cell.x + cell.z * 5)] = 1;
        const std::optional<Cell> found = WalkGrid(bytes, 5).FindNearest({2, 2});
        EXPECT_EQ(found, nearest) << open.size() << " open, found " << (found ? found->x : -1) << ","
                                  << (found ? found->z : -1);
    }
}

TEST(WalkGrid, NeighboursAndDistancesInCells) {
    // The distance is the larger of the two differences and not their sum: cells (3,0) and (0,3)
    // are 3 apart, and (5,5) and (7,1) are 4 apart.
    for (const auto& [a, b, cells] : {std::tuple{Vec3(3.9f, 0, 0), Vec3(0, 50, 3), 3},
                                      {Vec3(10.2f, 0, 4), Vec3(10.9f, 0, 4.8f), 0},
                                      {Vec3(5, 0, 5), Vec3(7, 0, 1), 4}}) {
        EXPECT_EQ(GridDistance(a, b), cells) << "height and fractions do not count";
    }

    std::vector<uint8_t> open(16 * 16, 1);
    Astar finder(WalkGrid(open, 16));
    // This order differs from that of the path search: it starts in the row above and goes from
    // left to right, so with (4,6) and (5,6) taken the next is (6,6).
    EXPECT_EQ(finder.FirstFreeNeighbour({5, 5}), (Cell{4, 6})) << "left and up comes first";
    finder.SetCollision({4.5f, 0, 6.5f}, false);
    finder.SetCollision({5, 0, 6}, false);
    EXPECT_EQ(finder.FirstFreeNeighbour({5, 5}), (Cell{6, 6}));
    for (const Cell offset : kNeighbourOffsets) finder.SetCollision(Cell{5, 5}.AtHeight(0) + offset.AtHeight(0), false);
    EXPECT_FALSE(finder.FirstFreeNeighbour({5, 5}));
    EXPECT_EQ(finder.FirstFreeNeighbour({0, 0}), (Cell{0, 1})) << "nothing off the map";
}

}  // namespace
}  // namespace vosk::test
