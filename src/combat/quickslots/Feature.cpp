#include "combat/quickslots/QuickSlot.h"
#include "combat/quickslots/QuickSlotPanelUI.h"
#include "combat/quickslots/QuickSlotUI.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(combat_quickslots) { registry.Add<QuickSlotUI, QuickSlotPanelUI, QuickSlot>(); }

}  // namespace vosk
