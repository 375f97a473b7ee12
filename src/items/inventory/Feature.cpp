#include "engine/scene/Registry.h"
#include "items/inventory/InventoryUI.h"
#include "items/inventory/ItemInven.h"

namespace vosk {

VOSK_FEATURE(items_inventory) { registry.Add<ItemInven, InventoryUI>(); }

}  // namespace vosk
