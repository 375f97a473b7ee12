/*
 * Registers TestPlayer, so that a scene can carry it.
 */
#include "engine/scene/Registry.h"
#include "tools/player/TestPlayer.h"

namespace vosk {

VOSK_FEATURE(tools_player) { registry.Add<TestPlayer>(); }

}  // namespace vosk
