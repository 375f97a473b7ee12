#include "engine/scene/Registry.h"
#include "maps/teleport/TeleportUI.h"

namespace vosk {

VOSK_FEATURE(maps_teleport) { registry.Add<TeleportUI>(); }

}  // namespace vosk
