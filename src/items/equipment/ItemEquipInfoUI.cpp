/*
 * Shows worn items by passing each slot the UID that the character record lists for it. Callers
 * address slots by number, and the lookup by that number is the step that the other methods share.
 */
#include "items/equipment/ItemEquipInfoUI.h"

#include "items/equipment/ItemEquipSlotUI.h"
#include "ui/shell/TopInfoUI.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void ItemEquipInfoUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(EquipSlots);
    VOSK_METHODS(OnClick_Enchant);
}

void ItemEquipInfoUI::Show() {
    SetActive(true);
    for (const Ref<ItemEquipSlotUI>& slot : EquipSlots) UpdateEquipSlotInfo(slot->Type_EquipSlotType);
}

// The first slot of that type wins. Null is an ordinary result, since a caller may offer the same
// number to both panels.
ItemEquipSlotUI* ItemEquipInfoUI::GetSlotFromServerSlotNumber(int slot) const {
    for (const Ref<ItemEquipSlotUI>& candidate : EquipSlots) {
        if (candidate->Type_EquipSlotType == slot) return candidate;
    }
    return nullptr;
}

std::shared_ptr<ClientItemInfo> ItemEquipInfoUI::GetItemInfoFromSlotNumber(int slot) const {
    const ItemEquipSlotUI* found = GetSlotFromServerSlotNumber(slot);
    return found ? found->Item() : nullptr;
}

void ItemEquipInfoUI::UpdateEquipSlotInfo(int slot) {
    if (ItemEquipSlotUI* found = GetSlotFromServerSlotNumber(slot)) {
        found->SetSlotInfo(MyCharacterInfo::Instance->GetUIDByEquipSlot(slot));
    }
}

// Changes only what is shown. While the character record still lists an item here, the next
// UpdateEquipSlotInfo brings it back.
void ItemEquipInfoUI::SetEmptySlot(int slot) {
    if (ItemEquipSlotUI* found = GetSlotFromServerSlotNumber(slot)) found->SetSlotInfo(-1);
}

void ItemEquipInfoUI::OnClick_Enchant() { TopInfoUI::Instance->ShowItemEnchantUI(); }

}  // namespace vosk
