/*
 * Registers the components of the detail and compare windows and makes the detail window the
 * default one for item slots; `Instance` is read when a slot asks for details, not at set-up.
 */
#include "engine/scene/Registry.h"
#include "items/detail/ItemCompareUI.h"
#include "items/detail/ItemDetailInfoUI.h"
#include "items/detail/ItemDetailSmall.h"
#include "items/slot/ItemSlotUI.h"

namespace vosk {

VOSK_FEATURE(items_detail) {
    registry.Add<ItemDetailInfoSlotUI, ItemDetailInfoUI, ItemDetailSmall>();
    registry.Add<ItemCompareLineUI, ItemCompareSideUI, ItemCompareUI>();
    registry.AddSetUp([] {
        ItemSlotUI::SetDefaultItemDetail(
            [](ItemSlotUI& slot, bool isDisplayOnly) { ItemDetailInfoUI::Instance->Show(slot._item, isDisplayOnly); });
    });
}

}  // namespace vosk
