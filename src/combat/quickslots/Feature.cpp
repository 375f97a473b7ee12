#include "combat/quickslots/QuickSlotUI.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(combat_quickslots) { registry.Add<QuickSlotUI>(); }

}  // namespace vosk
