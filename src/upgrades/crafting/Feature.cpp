#include "engine/scene/Registry.h"
#include "upgrades/crafting/ItemCreateUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_crafting) { registry.Add<ItemCreateUI>(); }

}  // namespace vosk
