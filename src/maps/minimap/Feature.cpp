/*
 * Registers the minimap and its dot component with the scene registry.
 */
#include "engine/scene/Registry.h"
#include "maps/minimap/MinimapPoint.h"
#include "maps/minimap/MinimapUI.h"

namespace vosk {

VOSK_FEATURE(maps_minimap) { registry.Add<MinimapUI, MinimapPoint>(); }

}  // namespace vosk
