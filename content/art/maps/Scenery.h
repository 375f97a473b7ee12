#pragma once

#include "content/art/kit/Glb.h"
#include "content/art/maps/MapPlan.h"

namespace vosk::content {

struct Scenery {
    /// Ground and props, merged by square so that they draw in few calls and can still be culled.
    std::vector<NamedShape> chunks;
    std::vector<Shape> structures;
};

Scenery BuildScenery(const MapPlan& plan);

/// One byte a cell, at x + z * size: 1 for the cells that can be walked to from the start.
std::vector<uint8_t> WalkCells(const MapPlan& plan);
std::vector<uint8_t> SafeCells(const MapPlan& plan);

}  // namespace vosk::content
