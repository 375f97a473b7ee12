#pragma once

#include <optional>
#include <span>
#include <vector>

#include "world/grid/Cell.h"

namespace vosk {

/// A view of one byte for each cell of a map, row after row, where 1 means yes: the walk grid, or the safety grid.
/// The bytes must outlive it.
class WalkGrid {
public:
    WalkGrid() = default;
    WalkGrid(std::span<const uint8_t> bytes, int32_t width) : _bytes(bytes), _width(width) {}

    bool Allows(Cell cell) const {
        if (cell.x < 0 || cell.x >= _width || cell.z < 0) return false;
        const size_t index = static_cast<size_t>(cell.x) + static_cast<size_t>(cell.z) * static_cast<size_t>(_width);
        return index < _bytes.size() && _bytes[index] == 1;
    }

    /// The cell itself or a neighbour: the right column first, then the left one, then above and below.
    std::optional<Cell> FindNearest(Cell cell) const;
    /// Follows the line only until it reaches the column or the row of `to`.
    bool IsLineFree(Vec3 from, Vec3 to) const;

private:
    std::span<const uint8_t> _bytes;
    int32_t _width = 0;
};

}  // namespace vosk
