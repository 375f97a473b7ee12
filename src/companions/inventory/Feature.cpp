/*
 * Adds the doll and the card inventory to the component registry under one feature.
 */
#include "companions/inventory/CharacterTransformInven.h"
#include "companions/inventory/MagicDollInven.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(companions_inventory) { registry.Add<MagicDollInven, CharacterTransformInven>(); }

}  // namespace vosk
