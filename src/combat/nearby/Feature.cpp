#include "combat/nearby/NearByTargetSlotUI.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(combat_nearby) { registry.Add<NearByTargetSlotUI>(); }

}  // namespace vosk
