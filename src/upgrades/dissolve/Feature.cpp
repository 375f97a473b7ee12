#include "engine/scene/Registry.h"
#include "upgrades/dissolve/ItemDissolveBasicUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_dissolve) { registry.Add<ItemDissolveBasicUI>(); }

}  // namespace vosk
