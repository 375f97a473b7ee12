#pragma once

#include <optional>
#include <vector>

#include "maps/worldmap/WorldMapTable.h"
#include "platform/Random.h"
#include "sandbox/rules/Cell.h"

namespace vosk::sandbox {

/// One map's walk grid, and which of its cells are taken.
class Map {
public:
    Map(const WorldMapTableData& mapRow, Cell startCell);

    bool IsWalkable(Cell cell) const;
    bool IsFree(Cell cell) const { return IsWalkable(cell) && _occupants[Index(cell)] == 0; }
    /// Players may share a cell, so this counts.
    void AddOccupants(Cell cell, int count);

    /// A free cell within `range` of `center`, or else the nearest ring that has one.
    Cell RandomFreeCell(Cell center, int range, RandomSource& random) const;
    /// The first step of a shortest way over free cells to within `reach` of `goal`. When the search finds no such way
    /// it leads to the nearest cell that it saw; nothing when that is `from`.
    std::optional<Cell> StepToward(Cell from, Cell goal, int reach) const;

    const WorldMapTableData& row;
    const Cell start;

private:
    size_t Index(Cell cell) const { return static_cast<size_t>(cell.x + cell.z * row.MapSize_X); }

    std::vector<int> _occupants;

    /// A cell that the search reached, and the first step of its way there.
    struct Visit {
        Cell cell;
        Cell firstStep;
    };
    /// What `StepToward` searches with, kept between searches; no cell is marked seen between them.
    mutable std::vector<Visit> _searchQueue;
    mutable std::vector<bool> _searchSeen;
};

}  // namespace vosk::sandbox
