#pragma once

#include "world/grid/WalkGrid.h"

namespace vosk::AStar {

/// The cells still to walk: the next one is last, the destination first.
using Path = std::vector<Cell>;

/// Knows which cells are taken by actors, and finds ways around them and the map's obstacles. It needs no client.
class Astar {
public:
    /// The side of the largest map, in cells.
    static constexpr int32_t kSide = 512;
    static constexpr int kMaxExpansions = 200;

    static bool IsInside(Cell cell) { return cell.x >= 0 && cell.x < kSide && cell.z >= 0 && cell.z < kSide; }

    explicit Astar(WalkGrid grid = {}) : _grid(grid) {}

    const WalkGrid& Grid() const { return _grid; }
    void SetGrid(WalkGrid grid) { _grid = grid; }

    /// Cells outside the largest map are never taken, and marks on them are ignored.
    bool IsOccupied(Cell cell) const { return IsInside(cell) && _flags[IndexOf(cell)] != 0; }
    void SetCollision(Vec3 position, bool walkable);
    void SetMoveCollision(Vec3 from, Vec3 to);
    void ClearCollisions();

    /// Walkable, and not taken.
    bool IsMovealbe(Cell cell) const { return IsInside(cell) && _flags[IndexOf(cell)] == 0 && _grid.Allows(cell); }
    /// In `DirectionEnum` order.
    std::optional<Cell> FirstFreeNeighbour(Cell cell) const;
    /// The free neighbour of `end` nearest to `start`; `end` itself when none is closer than 10.
    Cell ApproachCell(Cell start, Cell end) const;

    /// Empty when the two are one cell, and nothing when `start` is walled in. When the search does not get to `end`
    /// the path is a single step towards it. Diagonal steps may cut corners.
    std::optional<Path> FindPath(Cell start, Cell end);

private:
    struct Node {
        Cell Position;
        /// An index into `_nodes`, where 0 is the start.
        uint32_t Parent;
        float Cost;
    };

    static constexpr uint8_t kTaken = 1, kReached = 2;

    static size_t IndexOf(Cell cell) { return static_cast<size_t>(cell.x + cell.z * kSide); }

    void Expand(uint32_t node, Cell end);
    uint32_t PopBest();

    WalkGrid _grid;
    /// `kReached` is only ever set during a search.
    std::vector<uint8_t> _flags = std::vector<uint8_t>(kSide * kSide);
    std::vector<Node> _nodes;
    /// A heap of the estimate's bits above the node's index, so that of equal estimates the older comes first.
    std::vector<uint64_t> _open;
};

}  // namespace vosk::AStar
