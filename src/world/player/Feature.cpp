#include "engine/scene/Registry.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

VOSK_FEATURE(world_player) { registry.Add<MyCharacterInfo>(); }

}  // namespace vosk
