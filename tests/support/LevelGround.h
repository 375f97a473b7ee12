#pragma once

#include <memory>

#include "engine/navigation/NavMeshData.h"

namespace vosk::test {

/// Walkable ground over the square from `low` to `high` as seen from above, level at `height`. It names none of the
/// world's types, so that tests of the world can take it too.
std::shared_ptr<NavMeshData> LevelGround(Vec2 low, Vec2 high, float height);

}  // namespace vosk::test
