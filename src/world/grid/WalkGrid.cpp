#include "world/grid/WalkGrid.h"

namespace vosk {

std::optional<Cell> WalkGrid::FindNearest(Cell cell) const {
    constexpr Cell kOrder[] = {{0, 0}, {1, 0}, {1, -1}, {1, 1}, {-1, 0}, {-1, -1}, {-1, 1}, {0, 1}, {0, -1}};
    for (const Cell offset : kOrder) {
        if (Allows(cell + offset)) return cell + offset;
    }
    return std::nullopt;
}

bool WalkGrid::IsLineFree(Vec3 from, Vec3 to) const {
    if (GridDistance(from, to) <= 1) return true;
    const Vec3 step = glm::normalize(to - from);
    const Cell end = Cell::Of(to);
    // The bound only matters when rounding carries the walk past the end, or heights dwarf the distance.
    const int steps = SaturatingCast(glm::min(glm::distance(from, to), static_cast<float>(Cell::kLimit))) + 1;
    Vec3 point = from;
    for (int i = 0; i < steps && Cell::Of(point).x != end.x && Cell::Of(point).z != end.z; ++i) {
        point += step;
        if (!Allows(Cell::Of(point))) return false;
    }
    return true;
}

}  // namespace vosk
