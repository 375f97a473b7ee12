#include "engine/scene/Registry.h"
#include "world/drops/DropItem.h"

namespace vosk {

VOSK_FEATURE(world_drops) { registry.Add<DropItem>(); }

}  // namespace vosk
