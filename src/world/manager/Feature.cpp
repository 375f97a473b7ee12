#include "engine/scene/Registry.h"
#include "world/manager/Cloak.h"
#include "world/manager/WorldManager.h"

namespace vosk {

VOSK_FEATURE(world_manager) { registry.Add<WorldManager, Cloak>(); }

}  // namespace vosk
