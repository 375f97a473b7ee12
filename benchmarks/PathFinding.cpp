/*
 * Runs the same set of path searches through the game's finder and through a plainly written one,
 * and compares their times. Both sides read one shared random field of obstacles, actors and
 * searches, and mark the actors before their timed loop starts.
 */
#include <random>

#include "benchmarks/Ratio.h"
#include "tests/world/grid/PlainPathFinder.h"
#include "world/grid/Astar.h"

namespace vosk::bench {
namespace {

constexpr int kSide = 128;

/// A field with scattered obstacles and actors, and the searches a player makes on it: taps near and far, many of
/// them to where the search gives up after its 200 cells.
struct Field {
    Field() {
        // The fixed seed gives the same field on every run, so figures stay comparable.
        std::mt19937 dice(7);
        std::bernoulli_distribution blocked(0.2), taken(0.03);
        for (int i = 0; i < kSide * kSide; ++i) bytes.push_back(blocked(dice) ? 0 : 1);
        for (int i = 0; i < kSide * kSide; ++i) {
            // Cells are numbered row by row: i = 300 becomes {44, 2}.
            if (taken(dice)) actors.push_back({i % kSide, i / kSide});
        }
        std::uniform_int_distribution<int> cell(0, kSide - 1), reach(-12, 12);
        for (int i = 0; i < 64; ++i) {
            const Cell from{cell(dice), cell(dice)};
            // The goal lies up to 12 cells away on each axis and may fall outside the field.
            searches.emplace_back(from, from + Cell{reach(dice), reach(dice)});
        }
    }

    std::vector<uint8_t> bytes;
    std::vector<Cell> actors;
    std::vector<std::pair<Cell, Cell>> searches;
};

const Field& TheField() {
    static const Field field;
    return field;
}

void GameSearches(benchmark::State& state) {
    const Field& field = TheField();
    AStar::Astar finder(WalkGrid(field.bytes, kSide));
    for (const Cell actor : field.actors) finder.SetCollision(actor.AtHeight(0), false);
    for (auto _ : state) {
        // One iteration covers all 64 searches, so the printed time is for the whole set.
        for (const auto& [from, to] : field.searches) benchmark::DoNotOptimize(finder.FindPath(from, to));
    }
}

void PlainSearches(benchmark::State& state) {
    const Field& field = TheField();
    test::PlainPathFinder finder(field.bytes, kSide);
    for (const Cell actor : field.actors) finder.SetWalkable(actor, false);
    for (auto _ : state) {
        for (const auto& [from, to] : field.searches)
            benchmark::DoNotOptimize(finder.FindPath(from.ToVec2(), to.ToVec2()));
    }
}

// The plain finder is on top here, so higher is better: 600 us over 100 us gives 6 and meets the
// target.
const Ratio kPathFinding("Path searches written plainly / by the game", PlainSearches, GameSearches, AtLeast(5));

}  // namespace
}  // namespace vosk::bench
