#include "engine/scene/Registry.h"
#include "maps/dungeon/DungeonUI.h"

namespace vosk {

VOSK_FEATURE(maps_dungeon) { registry.Add<DungeonUI>(); }

}  // namespace vosk
