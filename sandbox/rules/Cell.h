#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace vosk::sandbox {

struct Cell {
    int32_t x = 0;
    int32_t z = 0;

    bool operator==(const Cell&) const = default;
};

/// In king's moves. Both cells must be on a map.
inline int Distance(Cell a, Cell b) { return std::max(std::abs(a.x - b.x), std::abs(a.z - b.z)); }

}  // namespace vosk::sandbox
