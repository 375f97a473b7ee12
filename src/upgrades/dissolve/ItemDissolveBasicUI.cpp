#include "upgrades/dissolve/ItemDissolveBasicUI.h"

#include "items/slot/ItemSlotUI.h"

namespace vosk {

void ItemDissolveBasicUI::OnClick_DissolveInvenItem(ItemSlotUI& slot) {
    slot.ShowName();
    Instance->OnClick_DissolveInvenSlot(slot);
}

void ItemDissolveBasicUI::OnClick_DissolveListItem(ItemSlotUI& slot) { Instance->OnClick_DissolveListSlot(slot); }

}  // namespace vosk
