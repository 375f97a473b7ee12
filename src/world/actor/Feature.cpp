#include "engine/scene/Registry.h"
#include "world/actor/Character.h"

namespace vosk {

VOSK_FEATURE(world_actor) { registry.Add<Character>(); }

}  // namespace vosk
