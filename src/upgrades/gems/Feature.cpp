#include "engine/scene/Registry.h"
#include "upgrades/gems/GemStoneContentsUI.h"
#include "upgrades/gems/GemStoneEnchantUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_gems) {
    registry.Add<GemStoneEnchantUI>();
    registry.Add<GemStoneContentsUI>();
}

}  // namespace vosk
