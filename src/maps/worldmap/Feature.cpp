#include "engine/scene/Registry.h"
#include "maps/worldmap/LocalMapUI.h"

namespace vosk {

VOSK_FEATURE(maps_worldmap) { registry.Add<LocalMapUI>(); }

}  // namespace vosk
