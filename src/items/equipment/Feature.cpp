/*
 * Registers the equipment panel and its slot with the scene's component registry.
 */
#include "engine/scene/Registry.h"
#include "items/equipment/ItemEquipInfoUI.h"
#include "items/equipment/ItemEquipSlotUI.h"

namespace vosk {

VOSK_FEATURE(items_equipment) { registry.Add<ItemEquipInfoUI, ItemEquipSlotUI>(); }

}  // namespace vosk
