#include "engine/scene/Registry.h"
#include "upgrades/enchant/ItemEnchantResultUI.h"
#include "upgrades/enchant/ItemEnchantUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_enchant) {
    registry.Add<ItemEnchantUI>();
    registry.Add<ItemEnchantResultUI>();
}

}  // namespace vosk
