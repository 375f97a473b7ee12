#include "engine/scene/Registry.h"
#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"

namespace vosk {

VOSK_FEATURE(items_slot) { registry.Add<ItemSlotUI, SelectSlotNameUI>(); }

}  // namespace vosk
