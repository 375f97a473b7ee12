#include "engine/scene/Registry.h"
#include "upgrades/gems/GemStoneContentsUI.h"
#include "upgrades/gems/GemStoneEnchantUI.h"
#include "upgrades/gems/GemStoneEquipUI.h"
#include "upgrades/gems/GemStoneRankUpUI.h"
#include "upgrades/gems/GemStoneReproductionUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_gems) {
    registry.Add<GemStoneEquipUI>();
    registry.Add<GemStoneRankUpUI>();
    registry.Add<GemStoneReproductionUI>();
    registry.Add<GemStoneEnchantUI>();
    registry.Add<GemStoneContentsUI>();
}

}  // namespace vosk
