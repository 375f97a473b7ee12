/*
 * Shows one worn item, or the slot type's placeholder icon when there is none. The UID is the
 * lasting key: the item object is looked up from it in ItemInven, and looked up again when the
 * item or the inventory has a newer change stamp. A click opens the item's details.
 */
#include "items/equipment/ItemEquipSlotUI.h"

#include "items/data/ClientItemInfo.h"
#include "items/data/ItemEquipSlotInfoTable.h"
#include "items/detail/ItemDetailInfoUI.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "widgets/Sprite.h"

namespace vosk {

void ItemEquipSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(ItemSlot, Sprite_EmptyIcon, Type_EquipSlotType);
    VOSK_METHODS(OnSlotClick);
}

void ItemEquipSlotUI::OnCreate() {
    ItemSlot->SetButtonClickEvent([this] { OnSlotClick(); });
}

void ItemEquipSlotUI::OnUpdate() {
    // A full inventory list replaces the object that this slot holds.
    if (_item && _lastUpdateTime < std::max(_item->LastUpdateTime, ItemInven::Instance->_lastChangeTime)) {
        SetSlotInfo(_itemUID);
    }
    // Nothing that it shows can change before the item or the inventory does.
    ClientItemInfo::SleepUntilChange(*this);
}

// The UID is kept even when the inventory has no such item, so GetItemUID can return a UID while
// Item is null.
void ItemEquipSlotUI::SetSlotInfo(int64_t itemUID) {
    _itemUID = itemUID;
    _item = itemUID == -1 ? nullptr : ItemInven::Instance->GetItemInfoFromUID(itemUID);
    UpdateInfo();
}

void ItemEquipSlotUI::UpdateInfo() {
    _lastUpdateTime = NextChangeStamp();
    ItemSlot->SetActive(_item != nullptr);
    ItemSlot->SetSlotInfo(_item);
    Sprite_EmptyIcon->SetActive(!_item);
    if (_item) {
        ItemSlot->SetButton();
    } else if (const auto* row = ItemEquipSlotInfoTable::GetPropertyFromSlotType(Type_EquipSlotType)) {
        Sprite_EmptyIcon->SetSpriteName(row->EmptyIcon);
    }
}

void ItemEquipSlotUI::OnSlotClick() {
    if (_item && _item->_itemInfo) ItemDetailInfoUI::Instance->Show(_item, false);
}

}  // namespace vosk
