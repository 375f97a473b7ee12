#include "engine/scene/Registry.h"
#include "upgrades/dissolve/ItemDissolveBasicUI.h"
#include "upgrades/dissolve/ItemDissolveUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_dissolve) {
    registry.Add<ItemDissolveUI>();
    registry.Add<ItemDissolveBasicUI>();
}

}  // namespace vosk
