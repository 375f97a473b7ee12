#include "sandbox/rules/Map.h"

namespace vosk::sandbox {
namespace {

constexpr size_t kMaxSearchedCells = 900;
constexpr int kTriesPerRing = 24;
/// Straight steps first, so that of two equally short ways the straighter is taken.
constexpr Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

}  // namespace

Map::Map(const WorldMapTableData& mapRow, Cell startCell)
    : row(mapRow), start(startCell), _occupants(mapRow.MCData.size()) {}

bool Map::IsWalkable(Cell cell) const {
    if (cell.x < 0 || cell.z < 0 || cell.x >= row.MapSize_X || cell.z >= row.MapSize_Y) return false;
    return Index(cell) < row.MCData.size() && row.MCData[Index(cell)] == 1;
}

void Map::AddOccupants(Cell cell, int count) {
    if (IsWalkable(cell)) _occupants[Index(cell)] += count;
}

Cell Map::RandomFreeCell(Cell center, int range, RandomSource& random) const {
    for (; range <= row.MapSize_X; ++range) {
        for (int i = 0; i < kTriesPerRing; ++i) {
            const Cell cell{center.x + random.Range(-range, range + 1), center.z + random.Range(-range, range + 1)};
            if (IsFree(cell)) return cell;
        }
    }
    return start;
}

std::optional<Cell> Map::StepToward(Cell from, Cell goal, int reach) const {
    // The search's lists stay with the map, so that the many searches of a crowd allocate nothing once they grew.
    std::vector<Visit>& queue = _searchQueue;
    std::vector<bool>& seen = _searchSeen;
    queue.assign(1, {from, from});
    seen.resize(_occupants.size());
    Visit best = queue.front();
    for (size_t i = 0; i < std::min(queue.size(), kMaxSearchedCells) && Distance(best.cell, goal) > reach; ++i) {
        const Visit visit = queue[i];
        if (Distance(visit.cell, goal) < Distance(best.cell, goal)) best = visit;
        for (const Cell step : kSteps) {
            const Cell next{visit.cell.x + step.x, visit.cell.z + step.z};
            if (!IsFree(next) || seen[Index(next)]) continue;
            if (!IsWalkable({next.x, visit.cell.z}) || !IsWalkable({visit.cell.x, next.z})) continue;
            seen[Index(next)] = true;
            queue.push_back({next, i == 0 ? next : visit.firstStep});
        }
    }
    // Each cell that was marked was queued; the start was queued and not marked, and lies on the map if it is free.
    for (const Visit& visit : queue) {
        if (IsWalkable(visit.cell)) seen[Index(visit.cell)] = false;
    }
    if (best.cell == from) return std::nullopt;
    return best.firstStep;
}

}  // namespace vosk::sandbox
