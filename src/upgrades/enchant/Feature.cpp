#include "engine/scene/Registry.h"
#include "upgrades/enchant/ItemEnchantResultUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_enchant) { registry.Add<ItemEnchantResultUI>(); }

}  // namespace vosk
