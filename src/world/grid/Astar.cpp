/*
 * Finds paths by best-first search over a grid. FindPath expands the start, then keeps taking the
 * lowest estimate from the heap until it meets the end, the heap is empty or the limit is reached.
 * Search marks share `_flags` with the actors' marks, so they must be cleared before the search
 * returns, or cells would stay blocked.
 */
#include "world/grid/Astar.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace vosk::AStar {

namespace {

constexpr Cell kSearchOrder[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
// Added to the estimate only, never to the node's cost, so it does not build up along a path.
constexpr float kDiagonalPenalty = 0.3f;
constexpr float kMaxApproachDistance = 10;

float Distance(Cell a, Cell b) { return glm::distance(a.ToVec2(), b.ToVec2()); }

}  // namespace

void Astar::SetCollision(Vec3 position, bool walkable) {
    const Cell cell = Cell::Of(position);
    if (IsInside(cell)) _flags[IndexOf(cell)] = walkable ? 0 : kTaken;
}

void Astar::SetMoveCollision(Vec3 from, Vec3 to) {
    // Freeing comes first, so that a move within one cell leaves it taken.
    SetCollision(from, true);
    SetCollision(to, false);
}

void Astar::ClearCollisions() { std::fill(_flags.begin(), _flags.end(), 0); }

std::optional<Cell> Astar::FirstFreeNeighbour(Cell cell) const {
    for (const Cell offset : kNeighbourOffsets) {
        if (IsMovealbe(cell + offset)) return cell + offset;
    }
    return std::nullopt;
}

Cell Astar::ApproachCell(Cell start, Cell end) const {
    Cell best = end;
    float bestDistance = kMaxApproachDistance;
    for (const Cell offset : kNeighbourOffsets) {
        const Cell cell = end + offset;
        if (!IsMovealbe(cell) || Distance(start, cell) >= bestDistance) continue;
        best = cell;
        bestDistance = Distance(start, cell);
    }
    return best;
}

std::optional<Path> Astar::FindPath(Cell start, Cell end) {
    if (start == end) return Path();
    // Node 0 is the start. Its cost of 1 raises all estimates alike and so does not change their
    // order.
    _nodes.assign(1, {start, 0, 1});
    _open.clear();
    Expand(0, end);
    if (_open.empty()) return std::nullopt;

    // The best first step stands in for an end that is not reached.
    uint32_t last = static_cast<uint32_t>(_open.front());
    // Counting begins at 1 because the start is already expanded.
    for (int expanded = 1; expanded < kMaxExpansions && !_open.empty(); ++expanded) {
        const uint32_t node = PopBest();
        if (_nodes[node].Position == end) {
            last = node;
            break;
        }
        Expand(node, end);
    }
    // Starts at 1 to leave the start's own mark, often that of the moving actor, in place. The
    // other nodes were unmarked when reached, so 0 restores them.
    for (size_t i = 1; i < _nodes.size(); ++i) _flags[IndexOf(_nodes[i].Position)] = 0;

    Path path;
    for (uint32_t node = last; node != 0; node = _nodes[node].Parent) path.push_back(_nodes[node].Position);
    return path;
}

// A cell keeps the parent that reached it first. The start's own cell is not marked, so it may be reached again.
void Astar::Expand(uint32_t node, Cell end) {
    const Cell from = _nodes[node].Position;
    const float cost = _nodes[node].Cost + 1;
    for (const Cell offset : kSearchOrder) {
        const Cell cell = from + offset;
        if (!IsMovealbe(cell)) continue;
        // Marked when queued, not when expanded, so that a cell enters the heap once.
        _flags[IndexOf(cell)] = kReached;
        float remaining = Distance(cell, end);
        if (offset.x != 0 && offset.z != 0) remaining += kDiagonalPenalty;
        // Bits of non-negative floats sort like the floats themselves: 2.0 is 0x40000000 and 3.0
        // is 0x40400000. The low half is the index the node gets below, so this must precede the
        // push to `_nodes`.
        _open.push_back(uint64_t{std::bit_cast<uint32_t>(remaining + cost)} << 32 | _nodes.size());
        std::push_heap(_open.begin(), _open.end(), std::greater());
        _nodes.push_back({cell, node, cost});
    }
}

uint32_t Astar::PopBest() {
    std::pop_heap(_open.begin(), _open.end(), std::greater());
    // The cast drops the estimate in the upper half and keeps the index.
    const auto node = static_cast<uint32_t>(_open.back());
    _open.pop_back();
    return node;
}

}  // namespace vosk::AStar
