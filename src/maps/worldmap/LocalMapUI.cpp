#include "maps/worldmap/LocalMapUI.h"

namespace vosk {

void LocalMapUI::OnClick_DropItem(ItemSlotUI& slot) {
    if (Instance->IsActiveInHierarchy()) Instance->SetDropItemDetail(slot);
}

}  // namespace vosk
