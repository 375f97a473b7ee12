#include "maps/dungeon/DungeonUI.h"

namespace vosk {

void DungeonUI::OnClick_DropItem(ItemSlotUI& slot) {
    if (Instance->IsActiveInHierarchy()) Instance->OnClickDropItem(slot);
}

}  // namespace vosk
