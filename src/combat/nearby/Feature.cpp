/*
 * Registers the list of nearby targets and its rows as components.
 */
#include "combat/nearby/NearByTargetList.h"
#include "combat/nearby/NearByTargetSlotUI.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(combat_nearby) { registry.Add<NearByTargetList, NearByTargetSlotUI>(); }

}  // namespace vosk
