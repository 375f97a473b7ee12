#include "engine/scene/Registry.h"
#include "items/detail/ItemCompareUI.h"
#include "items/detail/ItemDetailInfoUI.h"
#include "items/detail/ItemDetailSmall.h"

namespace vosk {

VOSK_FEATURE(items_detail) {
    registry.Add<ItemDetailInfoSlotUI, ItemDetailInfoUI, ItemDetailSmall>();
    registry.Add<ItemCompareLineUI, ItemCompareSideUI, ItemCompareUI>();
}

}  // namespace vosk
