#include "upgrades/gems/GemStoneEnchantUI.h"

#include "items/slot/ItemSlotUI.h"

namespace vosk {

void GemStoneEnchantUI::OnClick_GemStoneEnchantListItem(ItemSlotUI& slot) {
    slot.ShowName();
    Instance->OnClick_GemStoneEnchantList(slot);
}

}  // namespace vosk
