/*
 * Searches a grid for a path by always expanding the open node with the lowest F, and serves as
 * the reference for the path finder's tests. FindPath takes neighbours from GetAdjacentNodes,
 * which leaves out cells blocked by the map's bytes or by an actor, and links each new node to the
 * one it was found from. The nodes are kept between searches; their old values do no harm, since a
 * node is written again before it enters the open list.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "world/grid/Astar.h"

namespace vosk::test {

/// The path search written the obvious way, as the yardstick of the real one: a node object for every cell, an open
/// list that is sorted again after each insertion, and lists that are searched from the front.
class PlainPathFinder {
public:
    struct Node {
        Node* Parent = nullptr;
        Vec2 Position{0};
        float DistanceToTarget = -1;
        float Cost = 1;
        /// No actor stands on it.
        bool Walkable = true;

        // The value -1 stands for a node that has not been given a distance yet, as the start is.
        float F() const { return DistanceToTarget == -1 || Cost == -1 ? -1 : DistanceToTarget + Cost; }
    };

    static constexpr int kSide = 512;
    static constexpr int kPasses = 200;

    /// `walkData` holds a byte for each cell, row after row, `width` to a row; 1 is walkable.
    PlainPathFinder(std::vector<uint8_t> walkData, int width) : _walkData(std::move(walkData)), _width(width) {
        // The grid has 512 by 512 nodes whatever the size of the map; the bytes decide later which
        // of them can be walked on.
        _rows.resize(kSide);
        for (int z = 0; z < kSide; ++z) {
            for (int x = 0; x < kSide; ++x) _rows[z].push_back(std::make_unique<Node>(Node{.Position = Vec2(x, z)}));
        }
    }

    // Rows come first, so z is the outer index. Both coordinates must lie within 0 and 511.
    void SetWalkable(Cell cell, bool walkable) { _rows[cell.z][cell.x]->Walkable = walkable; }

    /// The cells to walk, in the order of `AStar::Path`; nothing when there is no way.
    std::optional<std::vector<Cell>> FindPath(Vec2 from, Vec2 to) {
        // Start and end are nodes of their own, outside the grid, so they may lie off the map.
        // They are therefore matched with grid nodes by position and not by address.
        auto start = std::make_unique<Node>(Node{.Position = {std::floor(from.x), std::floor(from.y)}});
        auto end = std::make_unique<Node>(Node{.Position = {std::floor(to.x), std::floor(to.y)}});
        std::vector<Node*> open{start.get()};
        std::vector<Node*> closed;
        Node* current = start.get();
        for (int pass = 0;; ++pass) {
            if (open.empty() || Holds(closed, end->Position)) break;
            current = open.front();
            open.erase(open.begin());
            closed.push_back(current);
            for (Node* next : GetAdjacentNodes(*current)) {
                if (std::find(closed.begin(), closed.end(), next) != closed.end()) continue;
                if (!next->Walkable || !IsMoveAbleInData(next->Position)) continue;
                // A node that is already open keeps its first parent, even if the current node
                // offers a cheaper way. The path can thus be longer than the shortest one.
                if (std::find(open.begin(), open.end(), next) != open.end()) continue;
                next->Parent = current;
                next->DistanceToTarget = Distance(next->Position, end->Position);
                // Side steps measure 1 and diagonals about 1.41, so 1.1 tells them apart. The 0.3
                // goes into the distance and not the cost, so it weighs on this node alone and is
                // not passed on to the nodes after it.
                if (Distance(current->Position, next->Position) > 1.1f) next->DistanceToTarget += 0.3f;
                next->Cost = current->Cost + 1;
                open.push_back(next);
                // The sort must be stable: among equal F the node added first stays in front,
                // which makes the order of neighbours decide ties.
                std::stable_sort(open.begin(), open.end(), [](Node* a, Node* b) { return a->F() < b->F(); });
            }
            if (pass == kPasses - 1) break;
        }

        std::vector<Cell> path;
        if (const auto reached =
                std::find_if(closed.begin(), closed.end(), [&](Node* node) { return node->Position == end->Position; });
            reached != closed.end()) {
            for (Node* node = *reached; node && node != start.get(); node = node->Parent) path.push_back(CellOf(*node));
            return path;
        }
        // With the start alone in the closed list, no neighbour could be entered. Otherwise the
        // second closed node is the best of the start's neighbours, and it becomes the single step
        // when the end was not reached.
        if (closed.size() < 2) return std::nullopt;
        path.push_back(CellOf(*closed[1]));
        return path;
    }

private:
    static float Distance(Vec2 a, Vec2 b) {
        const float dx = a.x - b.x, dz = a.y - b.y;
        return std::sqrt(dx * dx + dz * dz);
    }
    static Cell CellOf(const Node& node) {
        return {static_cast<int>(node.Position.x), static_cast<int>(node.Position.y)};
    }
    static bool Holds(const std::vector<Node*>& list, Vec2 position) {
        return std::any_of(list.begin(), list.end(), [&](Node* node) { return node->Position == position; });
    }

    /// A column beyond the map's width is not walkable.
    bool IsMoveAbleInData(Vec2 position) const {
        const int x = static_cast<int>(position.x), z = static_cast<int>(position.y);
        if (x >= _width) return false;
        const long index = x + static_cast<long>(z) * _width;
        // The index check rejects rows past the end of the data. It cannot catch a column that is
        // too large, since with a width of 3 the cell (3,0) would give index 3, which belongs to
        // (0,1).
        return index >= 0 && index < static_cast<long>(_walkData.size()) && _walkData[index] == 1;
    }

    std::vector<Node*> GetAdjacentNodes(const Node& node) {
        const int x = static_cast<int>(node.Position.x), z = static_cast<int>(node.Position.y);
        // Sides come before diagonals, and this order settles ties in the search. Changing it
        // changes the paths.
        const Cell around[] = {{x, z - 1},     {x + 1, z},     {x, z + 1},     {x - 1, z},
                               {x - 1, z - 1}, {x + 1, z - 1}, {x + 1, z + 1}, {x - 1, z + 1}};
        std::vector<Node*> nodes;
        for (const Cell cell : around) {
            if (cell.x < 0 || cell.x >= kSide || cell.z < 0 || cell.z >= kSide) continue;
            Node* next = _rows[cell.z][cell.x].get();
            if (next->Walkable && IsMoveAbleInData(next->Position)) nodes.push_back(next);
        }
        return nodes;
    }

    std::vector<uint8_t> _walkData;
    int _width;
    // Indexed by z, then x. It owns the nodes that the search lists and the Parent links point to.
    std::vector<std::vector<std::unique_ptr<Node>>> _rows;
};

}  // namespace vosk::test
