#include "engine/scene/Registry.h"
#include "upgrades/gems/GemStoneContentsUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_gems) { registry.Add<GemStoneContentsUI>(); }

}  // namespace vosk
