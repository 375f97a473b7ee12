#include "engine/scene/Registry.h"
#include "items/warehouse/WarehouseAutoKeepUI.h"
#include "items/warehouse/WarehouseUI.h"

namespace vosk {

VOSK_FEATURE(items_warehouse) { registry.Add<WarehouseAutoKeepUI, WarehouseSettingSlotUI, WarehouseUI>(); }

}  // namespace vosk
