/*
 * Registers the map test components, so that a scene can carry them.
 */
#include "engine/scene/Registry.h"
#include "tools/maptest/MapTestSceneMain.h"

namespace vosk {

VOSK_FEATURE(tools_maptest) { registry.Add<MapTestSceneMain, ToolNPC, CreateXML>(); }

}  // namespace vosk
