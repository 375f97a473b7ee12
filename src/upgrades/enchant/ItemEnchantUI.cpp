#include "upgrades/enchant/ItemEnchantUI.h"

#include "items/slot/ItemSlotUI.h"

namespace vosk {

void ItemEnchantUI::OnClick_EnchantListItem(ItemSlotUI& slot) {
    if (!Instance || Instance->_isShowResult) return;
    slot.ShowName();
    Instance->OnClick_ItemEnchantList(slot);
}

void ItemEnchantUI::OnClick_EnchantEquipSlot(ItemSlotUI& slot) { Instance->OnBtnEquipItemSlotClick_Multiple(slot); }

}  // namespace vosk
