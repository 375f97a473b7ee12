/*
 * Turns a map plan into square grids of one byte per cell, 1 for yes and 0 for no, stored row by
 * row along x. The walking grid starts from the open land, loses the cells that props obstruct and
 * is then flooded from the start point; the flood must come last, because obstacles decide what
 * can be reached. The safe grid tests regions alone and ignores obstacles.
 */
#include "content/art/maps/Scenery.h"

namespace vosk::content {
namespace {

// What stands between these heights is in an actor's way.
constexpr float kKnee = 0.3f, kChest = 1.05f;

template <class Test>
std::vector<uint8_t> GridWhere(const MapPlan& plan, Test test) {
    std::vector<uint8_t> grid;
    for (int z = 0; z < plan.size; ++z) {
        for (int x = 0; x < plan.size; ++x) grid.push_back(test(Middle({x, z})));
    }
    return grid;
}

// A cell's y holds the map's z. Cells off the grid give null, so callers needn't check the range
// first.
uint8_t* Find(std::vector<uint8_t>& grid, int size, Cell cell) {
    const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < size && cell.y < size;
    return inside ? &grid[cell.x + cell.y * size] : nullptr;
}

void BlockUnder(std::vector<uint8_t>& grid, int size, Vec3 a, Vec3 b, Vec3 c) {
    if (std::min({a.y, b.y, c.y}) > kChest || std::max({a.y, b.y, c.y}) < kKnee) return;
    const float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    // The added 1 keeps samples less than 0.25 apart and the divisor above zero, even for a
    // triangle shrunk to a point. An edge of 1 gives 5 steps of 0.2.
    const int steps = SaturatingCast(longest / 0.25f) + 1;
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; i + j <= steps; ++j) {
            const Vec3 point =
                a + ((b - a) * static_cast<float>(i) + (c - a) * static_cast<float>(j)) / static_cast<float>(steps);
            if (point.y < kKnee || point.y > kChest) continue;
            // Rounding down first puts x = -0.5 in cell -1, off the grid, and not in cell 0.
            const Cell cell{SaturatingCast(std::floor(point.x)), SaturatingCast(std::floor(point.z))};
            if (uint8_t* walkable = Find(grid, size, cell)) *walkable = 0;
        }
    }
}

/// Leaves out the insides of houses and any other pocket.
std::vector<uint8_t> Reachable(std::vector<uint8_t> free, int size, Cell start) {
    // Clearing a cell on its first visit ends the flood, though a cell may be queued several
    // times. Diagonal gaps don't connect, and a blocked start gives an empty grid.
    std::vector<uint8_t> reached(free.size());
    for (std::vector<Cell> pending{start}; !pending.empty();) {
        const Cell cell = pending.back();
        pending.pop_back();
        uint8_t* isFree = Find(free, size, cell);
        if (!isFree || !*isFree) continue;
        *isFree = 0;
        *Find(reached, size, cell) = 1;
        for (Cell step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) pending.push_back(cell + step);
    }
    return reached;
}

}  // namespace

std::vector<uint8_t> WalkCells(const MapPlan& plan) {
    std::vector<uint8_t> grid = GridWhere(plan, [&](Vec2 point) {
        return Distance(plan.open, point) < 0 &&
               (Distance(plan.water, point) > 0.7f || Distance(plan.bridges, point) < 0);
    });
    for (const MapPlan::Prop& prop : plan.props) {
        if (prop.role == MapPlan::Role::Clutter) continue;
        const auto corner = [&](size_t i) { return prop.shape.vertices[prop.shape.indices[i]].position; };
        for (size_t i = 0; i < prop.shape.indices.size(); i += 3)
            BlockUnder(grid, plan.size, corner(i), corner(i + 1), corner(i + 2));
    }
    return Reachable(std::move(grid), plan.size, plan.start);
}

std::vector<uint8_t> SafeCells(const MapPlan& plan) {
    return GridWhere(plan, [&](Vec2 point) { return Distance(plan.safe, point) < 0; });
}

}  // namespace vosk::content
