#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sandbox/rules/Map.h"

namespace vosk::sandbox {
namespace {

// Ten by seven cells: a wall down from the top edge at x = 4, open below it, and a walled-in cell at (8, 5).
constexpr const char* kRows[] = {
    "....#.....",  //
    "....#.....",  //
    "....#.....",  //
    "....#.....",  //
    "....#..###",  //
    ".......#.#",  //
    ".......###",  //
};

WorldMapTableData Grid() {
    WorldMapTableData row;
    row.MapSize_X = 10;
    row.MapSize_Y = 7;
    for (const std::string line : kRows) {
        for (const char cell : line) row.MCData.push_back(cell == '.' ? 1 : 0);
    }
    return row;
}

struct Search {
    Cell from, goal;
    int reach;
};

// Round the wall, to a goal in reach at once, with no way out (from the walled-in cell), to a goal that cannot be
// reached (the walled-in cell), from the goal itself, and past a taken cell.
const std::vector<Search> kSearches = {
    {{1, 1}, {8, 1}, 0}, {{6, 1}, {7, 2}, 1}, {{8, 5}, {1, 1}, 0},
    {{1, 5}, {8, 5}, 0}, {{3, 3}, {3, 3}, 0}, {{2, 6}, {6, 6}, 0},
};

std::optional<Cell> Fresh(const WorldMapTableData& row, const Search& search) {
    Map map(row, {0, 0});
    map.AddOccupants({4, 6}, 1);
    return map.StepToward(search.from, search.goal, search.reach);
}

TEST(SandboxMap, StepsRoundAWallTowardTheGoal) {
    const WorldMapTableData row = Grid();
    // Every shortest way from (1, 1) to (8, 1) goes down to the opening first.
    const std::optional<Cell> round = Fresh(row, kSearches[0]);
    ASSERT_TRUE(round);
    EXPECT_EQ(round->z, 2);
    EXPECT_FALSE(Fresh(row, kSearches[2])) << "from a walled-in cell there is no step";
    EXPECT_FALSE(Fresh(row, kSearches[4])) << "standing on the goal, there is no step";
    // The walled-in goal cannot be reached: the step leads toward the nearest cell that the search saw.
    const std::optional<Cell> near = Fresh(row, kSearches[3]);
    ASSERT_TRUE(near);
    EXPECT_EQ(near->x, 2);
}

// A map keeps its search lists from one search to the next; whatever the searches before, each answers as on a new
// map.
TEST(SandboxMap, SearchesOnOneMapAnswerAsOnANewOne) {
    const WorldMapTableData row = Grid();
    Map map(row, {0, 0});
    map.AddOccupants({4, 6}, 1);
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < kSearches.size(); ++i) {
            const Search& search = kSearches[round == 0 ? i : kSearches.size() - 1 - i];
            EXPECT_EQ(map.StepToward(search.from, search.goal, search.reach), Fresh(row, search))
                << "round " << round << ", from (" << search.from.x << ", " << search.from.z << ")";
        }
    }
}

}  // namespace
}  // namespace vosk::sandbox
