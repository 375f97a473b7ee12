/*
 * Shows one item with its description and the buttons that apply to it, and passes clicks on to
 * the server or to other windows. `Show` binds the item and its template, and `UpdateInfo` draws
 * everything from them, so it can be called again when the inventory changes. A display-only
 * window hides its buttons and does not look the item up in the inventory. Clicks that need the
 * item's UID first check that it has a record. Those for equipping and locking only send a request
 * and leave the drawn state as it is.
 */
#include "items/detail/ItemDetailInfoUI.h"

#include "foundation/tables/GlobalTable.h"
#include "foundation/util/ColorString.h"
#include "items/detail/ItemCompareUI.h"
#include "items/inventory/ItemInven.h"
#include "items/inventory/ItemUse.h"
#include "network/Network.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "upgrades/collection/ItemCollectionPreview.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "upgrades/collection/ItemCollectionUI.h"
#include "upgrades/crafting/ItemCreateUI.h"
#include "upgrades/enchant/ItemEnchantUI.h"
#include "upgrades/gems/GemStoneContentsUI.h"
#include "upgrades/gems/GemStoneEnchantUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "wire/ItemMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

void ShowPermission(Label& label, bool isAllowed, std::string_view allowedKey, std::string_view refusedKey) {
    label.SetTextKey(isAllowed ? allowedKey : refusedKey);
    label.SetColor(isAllowed ? ColorString::PossibleColor : ColorString::RedColorA);
}

/// Only the first class of the list counts.
bool IsComparable(const ItemTableData& data) {
    // An empty list and a leading 0 both mean that no class is required.
    const int32_t firstClass = data.UseableClass.empty() ? 0 : data.UseableClass.front();
    return data.IsEquipment() && (firstClass == 0 || firstClass == MyCharacterInfo::Instance->_characterInfo._tableID);
}

// True when a collection in use has a place that takes some member of the family. Each entry of
// `CollectionItemList` is one place with the IDs that it accepts.
bool IsCollected(const std::vector<int32_t>& family) {
    const auto takesOne = [&](const std::vector<int32_t>& slot) {
        return std::ranges::find_first_of(slot, family) != slot.end();
    };
    return ItemCollectionTable::First([&](const ItemCollectionTableData& row) {
        return row.Application && std::ranges::any_of(row.CollectionItemList, takesOne);
    });
}

}  // namespace

void ItemDetailInfoUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Btn_Enchant, Btn_Equip, Btn_UnEquip, Btn_Exchange, Btn_Compare, Btn_Use);
    VOSK_FIELDS(Toggle_Lock, Label_Exchangeable, Label_Warehouse);
    VOSK_METHODS(OnBtnEquipClick, OnBtnUnEquipClick, OnBtnUseClick, OnClick_BtnLock, OnBtnEnchantClick);
    VOSK_METHODS(OnClick_Btn_Compare, OnClick_Btn_ItemExchange, OnClick_Btn_Collection);
}

void ItemDetailInfoUI::Show(ItemPtr item, bool notUseButton) {
    if (!item || !item->TableData()) return;
    // The window has to be active and the mode set before `UpdateInfo`, which returns at once for
    // an inactive window and reads the mode for the buttons.
    WindowUI::Show();
    _isDisplayOnly = notUseButton;
    Bind(item, item->TableData());
    UpdateInfo();
}

void ItemDetailInfoUI::ShowWithExchange(ItemPtr item) {
    Show(std::move(item), true);
    // Comes after `Show`, whose display-only mode has just switched this button off along with the
    // others.
    Btn_Exchange->SetActive(_itemData && _itemData->Exchange);
}

void ItemDetailInfoUI::UpdateInfo() {
    if (!IsActiveInHierarchy() || !_itemData) return;
    // A full inventory list may have replaced the object since the window opened.
    const ItemPtr current = _isDisplayOnly ? nullptr : ItemInven::Instance->GetItemInfoFromUID(_item->UID());
    // Compares the objects, not the UIDs, which are equal here. If the item is no longer in the
    // inventory, the window keeps showing the one it has.
    if (current && current != _item && current->TableData()) Bind(current, current->TableData());
    DrawButtons();
    DrawDescription(false);
    ShowPermission(*Label_Exchangeable, _itemData->Exchange, "Exchangeable", "CantExchangeable");
    ShowPermission(*Label_Warehouse, _itemData->Warehouse, "CanStored", "CanNotStored");
}

void ItemDetailInfoUI::DrawButtons() {
    const ItemTableData& data = *_itemData;
    // Each control below goes through this, so one flag hides them all; a new button should do the
    // same.
    const auto offer = [&](Component& control, bool applies) { control.SetActive(applies && !_isDisplayOnly); };
    const bool isWearable = data.IsEquipment() && IsOwned();
    offer(*Btn_Exchange, data.Exchange);
    offer(*Btn_Use, data.ItemType == kUseItem);
    // Enchanting starts from either end: from the equipment, or from a stone that is not a use
    // item.
    offer(*Btn_Enchant, data.IsEquipment() || (data.ItemType != kUseItem && IsEnchantStone(data)));
    offer(*Btn_Compare, IsComparable(data));
    offer(*Btn_Equip, isWearable && !_item->IsEquipped());
    offer(*Btn_UnEquip, isWearable && _item->IsEquipped());
    offer(*Toggle_Lock, IsOwned());
    // Sets the toggle from the item's record, so a redraw also takes back a click that did not
    // lead to a change.
    Toggle_Lock->SetValue(_item->IsLocked());
}

// An item made only from a template has no record, and so no UID that a request could name.
bool ItemDetailInfoUI::IsOwned() const { return _item && _item->_itemInfo; }

void ItemDetailInfoUI::OnBtnEquipClick() {
    if (IsOwned()) Network::Request(PacketHelper::C2S_Item_Equip_Send, _item->UID());
}

void ItemDetailInfoUI::OnBtnUnEquipClick() {
    if (IsOwned()) Network::Request(PacketHelper::C2S_Item_UnEquip_Send, _item->UID());
}

void ItemDetailInfoUI::OnClick_BtnLock() {
    // Sends the state that is wanted, not the present one: a locked item sends false.
    if (IsOwned()) Network::Request(PacketHelper::C2S_Item_Lock_Send, _item->UID(), !_item->IsLocked());
}

void ItemDetailInfoUI::OnBtnUseClick() {
    // A pointer of its own keeps the item alive through the call, even if the window is bound to
    // another object meanwhile.
    const ItemPtr item = _item;
    // Only the missing doll keeps the window open. Other outcomes close it, and so does a click on
    // an item without a record.
    if (IsOwned() && UseConsumable(item, false) == ItemUseOutcome::kNoDoll) return;
    Hide();
}

void ItemDetailInfoUI::OnBtnEnchantClick() {
    if (!IsOwned()) return;
    const ItemPtr item = _item;
    // Tested before the kind of item, so a locked item opens none of the enchant windows. The
    // detail window closes in this case too.
    if (item->IsLocked()) {
        Toast("CantUseLockItem");
    } else if (!_itemData->IsEquipment()) {
        EnchantWithStone(item);
    } else if (_itemData->IsGemStone()) {
        // The gem window is opened first, then given its item and turned to the enchant page; the
        // plain enchant window below gets its item before it opens.
        GemStoneContentsUI::Instance->Show();
        GemStoneEnchantUI::Instance->SetGemStoneSlotInfo(item);
        GemStoneContentsUI::Instance->ShowType(GemStoneContentsUI::Enchant);
    } else {
        ItemEnchantUI::Instance->SetEuipItemSlotInfo(item);
        ItemEnchantUI::Instance->Show();
    }
    Hide();
}

void ItemDetailInfoUI::OnClick_Btn_Compare() {
    if (!IsOwned()) return;
    // A worn item would be compared with itself, as the lookup below finds what is worn in its own
    // slot.
    if (_item->IsEquipped()) {
        Toast("NoticeMessage_Compare_EquipItem");
        return;
    }
    const ItemEquipSlotTypeEnum slot = _item->GetEquipSlot();
    if (slot == kEquipSlot_None) return;
    // Goes from the slot to the UID worn there and from that to the item; an empty slot ends in
    // the message below.
    const ItemPtr worn = ItemInven::Instance->GetItemInfoFromUID(MyCharacterInfo::Instance->GetUIDByEquipSlot(slot));
    if (!worn) {
        Toast("PopUpMessage_ItemCompare_CantCompare");
        return;
    }
    ItemCompareUI::Instance->Show(worn, _item);
    Hide();
}

void ItemDetailInfoUI::OnClick_Btn_ItemExchange() {
    const ItemTableData& data = *_itemData;
    // Both windows are closed before the level is tested, so they go even when the exchange is
    // refused.
    if (GemStoneContentsUI::Instance->IsActive()) GemStoneContentsUI::Instance->Hide();
    if (ItemCreateUI::Instance->IsActive()) ItemCreateUI::Instance->Hide();
    if (MyCharacterInfo::Instance->_characterInfo._chrLevel < GlobalTable::Note("ItemExchange_Level_Entry")) {
        Toast("Msg_Limit_ItemExchange");
    } else {
        // The main screen may not exist, so its menu is closed only when it does.
        if (MainUI::Instance) MainUI::Instance->CloseExtendMenu();
        ItemExchangeUI::Instance->ShowItemSearch(data.ID, data.ItemSubType);
    }
    Hide();
}

void ItemDetailInfoUI::OnClick_Btn_Collection() {
    if (!_itemData) return;
    // The search covers the item and its relatives from `GetPrevNextItemsID`, so a collection that
    // wants another member of the family is found too.
    const std::vector<int32_t> family = ItemTable::GetPrevNextItemsID(_itemData->ID);
    if (!IsCollected(family)) {
        // Nothing has been closed yet, so the player stays at the item when no collection takes
        // it.
        Toast("NoticeMessage_Collection_NoSearch");
        return;
    }
    Hide();
    TopInfoUI::Instance->AllHideShowWindow();
    ItemCollectionUI::Instance->Show();
    // Gets the whole family, the same list that was just tested, rather than the one ID.
    ItemCollectionPreview::Instance->Show(family);
}

}  // namespace vosk
