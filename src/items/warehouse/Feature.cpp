/*
 * Registers the warehouse's components and declares its table, which is read from WarehouseTable
 * and ordered after TransformCollectionTable.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "items/warehouse/WarehouseAutoKeepUI.h"
#include "items/warehouse/WarehouseTable.h"
#include "items/warehouse/WarehouseUI.h"

namespace vosk {

VOSK_FEATURE(items_warehouse) {
    registry.Add<WarehouseAutoKeepUI, WarehouseSettingSlotUI, WarehouseUI>();
    DeclareTable<WarehouseTableData>(registry, {.file = "WarehouseTable", .after = "TransformCollectionTable"});
}

}  // namespace vosk
