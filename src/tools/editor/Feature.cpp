/*
 * Registers the level editor and the terrain editor as scene components.
 */
#include "engine/scene/Registry.h"
#include "tools/editor/LevelEditor.h"

namespace vosk {

VOSK_FEATURE(tools_editor) { registry.Add<LevelEditor, TerrainEditor>(); }

}  // namespace vosk
