#include "engine/scene/Registry.h"
#include "items/slot/ItemSlotUI.h"

namespace vosk {

VOSK_FEATURE(items_slot) { registry.Add<ItemSlotUI>(); }

}  // namespace vosk
