/*
 * Shows the inventory as a pool of slots and turns clicks into requests to the server. ItemInven
 * owns the items; this window compares its own change stamp with the inventory's and refills the
 * slots when it is behind. Selection lives in the slots' toggles: the buttons read it through
 * SelectedItem, and the toggle handler offers the item for use or, in move mode, sends the move.
 * Refilling, changing tabs and hiding all drop the selection first, so that an offered action does
 * not outlive it.
 */
#include "items/inventory/InventoryUI.h"

#include "combat/buffs/BuffInfoUI.h"
#include "combat/quickslots/QuickSlotUI.h"
#include "combat/settings/NearByTargetSettingUI.h"
#include "combat/skills/SkillUI.h"
#include "items/data/ClientItemInfo.h"
#include "items/detail/ItemDetailInfoUI.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"
#include "network/Network.h"
#include "quests/steps/QuestProgressUI.h"
#include "ui/hud/MainUI.h"
#include "ui/keypad/KeypadPublic.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "ui/shell/ToggleGroupNumber.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/ItemMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// The order has to match the toggles in Toggle_ItemInven, because OnChangeTab passes a toggle's
// index as the tab.
enum Tab { kAllTab, kEquipmentTab, kOthersTab, kTokenTab };

// With 16 items the list stands still; the 17th makes it scroll.
constexpr int kSlotsInView = 16;
// Seconds that have to pass between two sort requests.
constexpr double kSortInterval = 10;

bool IsOnTab(const ItemTableData* data, size_t tab) {
    switch (tab) {
        case kEquipmentTab:
            return data && data->IsEquipment();
        case kOthersTab:
            // An item without a template belongs here, so it can still be found outside the tab
            // that shows everything.
            return !data || !data->IsEquipment();
        case kTokenTab:
            return data && data->IsNft;
        default:
            return true;
    }
}

void ConfirmDelete(const ClientItemInfo& item, int32_t count) {
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kConfirm,
         .title = GetText("ItemInven_DeletePopup_01"),
         .text = GetText("ItemInven_DeletePopup_02", item.GetName(), count),
         .confirm = [uid = item.UID(), count] { ItemInven::Instance->Send_C2S_Item_Delete(uid, count); }});
}

}  // namespace

void InventoryUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_ItemInven, Res_ItemSlotUI, _listTable, _itemInvenScrollView, _keyPad);
    VOSK_FIELDS(Label_InvenCount, Label_Weight, Btn_Move, Btn_MoveCancel);
    VOSK_METHODS(OnChangeTab, OnCloseButtonClick, OnClick_ShowDetail, OnClick_Move, OnClick_MoveCancel);
    VOSK_METHODS(OnClick_Alignment, OnClick_Btn_Decompose, OnClick_ItemInvenExpand, DragStartEvent, ShowToggle);
}

void InventoryUI::OnCreate() {
    _slotList.Bind(Res_ItemSlotUI, _listTable->Object());
    SetActive(false);
}

void InventoryUI::OnUpdate() {
    // The slots that the quest guide points at must stay where they are.
    const bool isGuided = QuestProgressUI::Instance && QuestProgressUI::Instance->IsActiveInHierarchy();
    // The stamp does not move while the guide is up, so a change missed in that time is picked up
    // by the first update after it.
    if (_lastUpdateTime < ItemInven::Instance->_lastChangeTime && !isGuided) UpdateItemList();
}

void InventoryUI::Show() {
    _keyPad->Hide();
    if (SkillUI::Instance && SkillUI::Instance->IsActive()) SkillUI::Instance->Hide();
    // Set before the refill, which ends in OnChangeTab and reads the toggles to decide which slots
    // are visible.
    Toggle_ItemInven.at(kAllTab)->SetValue(true);
    UpdateItemList();
    UpdateLabelInventory();
    WindowUI::Show();
    QuickSlotUI::Instance->SelectItemClear();
    // A move that was begun before the bag was closed does not carry over.
    SetMoveMode(false);
    if (BuffInfoUI::Instance && BuffInfoUI::Instance->IsActive()) BuffInfoUI::Instance->Hide();
    if (NearByTargetSettingUI::Instance) NearByTargetSettingUI::Instance->OnClick_Close();
}

void InventoryUI::Hide() {
    // Runs the toggle handler for the selected slot, which withdraws the action that the slot had
    // offered.
    Deselect();
    _keyPad->Hide();
    WindowUI::Hide();
    QuickSlotUI::Instance->SelectItemClear();
    if (MainUI::Instance) MainUI::Instance->HideRedDot(MenuRedDotType::kInventory);
    // Closing the bag counts as having seen what was new in it.
    ItemInven::Instance->AllClearNew();
}

void InventoryUI::ShowToggle() { IsActive() ? Hide() : Show(); }

// Matches the number of slots to the number of items. Going from 20 slots to 18 empties slots 18
// and 19 and then cuts them off; going up adds slots and wires their handlers once, so later
// refills only bind items.
void InventoryUI::ResizePool(size_t count) {
    // A slot that leaves must not keep an item that is gone.
    for (size_t i = count; i < _slotList.size(); ++i) _slotList[i].EmptySlot();
    if (count < _slotList.size()) _slotList.Resize(count);
    while (_slotList.size() < count) {
        ItemSlotUI& slot = _slotList.Add();
        slot.SetToggle();
        slot.SetToggleGroup(ToggleGroupNumber::kInventoryUI_SlotGroup);
        slot.SetToggleChangeEvent(&OnChangeToggle_InInventory);
        slot.SetButtonClickEvent(&OnClick_InInventory);
        slot.SetItemSlotUIType(ItemSlotUI::kItemInven);
        // Goes through Instance, since the action captures nothing.
        slot.SetDropAction([](ItemSlotUI& gone) { Instance->RemoveItemSlot(&gone); });
        slot.SetUseDetailInfo(true);
    }
}

void InventoryUI::UpdateItemList() {
    // Taken before the items are read, so a change made during the refill is newer and causes
    // another one.
    _lastUpdateTime = NextChangeStamp();
    const std::vector<ItemPtr>& items = ItemInven::Instance->_itemList;
    Deselect();
    // Items past kMaxSlot stay in the inventory without a slot: 320 items give 300 slots.
    ResizePool(std::min(items.size(), kMaxSlot));
    for (size_t i = 0; i < _slotList.size(); ++i) {
        // A slot that keeps its item redraws by itself, and only when the item has changed.
        if (_slotList[i]._item != items[i]) _slotList[i].SetSlotInfo(items[i], _itemInvenScrollView);
    }
    UpdateInvenCountLabel();
    // Slots may now hold other items, so their visibility has to be worked out again for the
    // current tab.
    OnChangeTab();
}

// Hides slots without moving them, so slot i keeps entry i. If more than one toggle is on, the
// last one decides; if none is, visibility stays as it was.
void InventoryUI::OnChangeTab() {
    Deselect();
    for (size_t tab = 0; tab < Toggle_ItemInven.size(); ++tab) {
        if (!Toggle_ItemInven[tab]->Value()) continue;
        for (const Ref<ItemSlotUI>& slot : _slotList) slot->SetActive(IsOnTab(slot->ItemData(), tab));
    }
}

void InventoryUI::Deselect() {
    for (const Ref<ItemSlotUI>& slot : _slotList) {
        if (!slot->IsToggleSelected()) continue;
        slot->SetToggleValue(false);
        // Inside a tab's handler the toggle does not notify.
        OnChangeToggle_InInventory(*slot);
    }
}

void InventoryUI::UpdateInvenCountLabel() {
    const int count = ItemInven::Instance->CurrentItemCount();
    Label_InvenCount->SetText(Format("{0}/{1}", count, MyCharacterInfo::Instance->_characterInfo._itemInvenSize));
    const bool scrolls = count > kSlotsInView;
    _itemInvenScrollView->SetMovement(scrolls ? ScrollView::Movement::kVertical : ScrollView::Movement::kNone);
    // A list that has shrunk to fit could otherwise stay scrolled with no way to move it back.
    if (!scrolls) _itemInvenScrollView->ResetPosition();
}

void InventoryUI::UpdateLabelInventory() {
    Label_Weight->SetText(Format("{0}%", MyCharacterInfo::Instance->GetTotalWeightRate()));
}

void InventoryUI::UpdateItemSlotInfo(int64_t itemUID) {
    if (ItemSlotUI* slot = FindSlotFromUID(itemUID)) slot->UpdateInfo();
}

void InventoryUI::RemoveItem(int64_t itemUID) {
    if (ItemSlotUI* slot = FindSlotFromUID(itemUID)) {
        slot->EmptySlot();
        UpdateItemList();
    }
}

void InventoryUI::RemoveItemSlot(ItemSlotUI* slot) {
    if (!slot) return;
    // An item with nothing left, as a server may list one, leaves the inventory too, or the refill would bind it again.
    if (const ItemPtr item = slot->_item; item && item->_itemInfo && item->Count() <= 0) {
        ItemInven::Instance->RemoveItemFromUID(item->UID());
    }
    slot->EmptySlot();
    // Stamped before the refill, which then takes a later stamp, so OnUpdate does not fill the
    // list a second time.
    ItemInven::Instance->SetChangeTime();
    UpdateItemList();
}

void InventoryUI::UpdateDeleteItem(int64_t uid, int64_t count) {
    const ItemPtr item = ItemInven::Instance->GetItemInfoFromUID(uid);
    // Stops at zero without a negative step: 5 less 2 is 5 - 2 = 3, while 5 less 8 is 8 - 8 = 0.
    if (item && count > 0) item->SetCount(std::max(item->Count(), count) - count);
}

// A slot hidden by a tab or by the closed bag does not count, even if its toggle is on.
ItemSlotUI* InventoryUI::CurrentSelectItem() const {
    return _slotList.Find([](const ItemSlotUI& slot) { return slot.IsToggleSelected() && slot.IsActiveInHierarchy(); });
}

// Searches the slots and not the inventory, so it includes slots that a tab hides but misses items
// past kMaxSlot. Empty slots are skipped before the predicate runs.
ItemSlotUI* InventoryUI::FindSlot(const std::function<bool(const ClientItemInfo&)>& matches) const {
    return _slotList.Find([&](const ItemSlotUI& slot) { return slot._item && matches(*slot._item); });
}

ItemSlotUI* InventoryUI::FindSlotFromUID(int64_t uid) const {
    // The record is tested first because a slot can still hold an object whose item has been
    // removed.
    return FindSlot([=](const ClientItemInfo& item) { return item._itemInfo && item.UID() == uid; });
}

ItemSlotUI* InventoryUI::FindSlotFromEquipType(int equipSlotType) const {
    return FindSlot([=](const ClientItemInfo& item) { return item.GetEquipSlot() == equipSlotType; });
}

ItemSlotUI* InventoryUI::FindSlotFromEquipTypeWithGrade(int equipSlotType, int grade) const {
    return FindSlot([=](const ClientItemInfo& item) {
        // The grade has to be equal; a higher one does not match.
        return item.GetEquipSlot() == equipSlotType && item.TableData() && item.TableData()->Grade == grade;
    });
}

ItemSlotUI* InventoryUI::FindSlotFromTableID(int32_t tableID) const {
    return FindSlot([=](const ClientItemInfo& item) { return item.TableData() && item.TableData()->ID == tableID; });
}

// Changes only the order in the scene, not in _slotList. The caller keeps the result for
// ReturnItemSiblingList: a slot at 7 moves to 0, and passing 7 puts it back.
int InventoryUI::UpdateItemSiblingList(SceneObject* target) {
    if (!target) return -1;
    const int index = target->SiblingIndex();
    target->SetSiblingIndex(0);
    return index;
}

void InventoryUI::ReturnItemSiblingList(SceneObject* target, int idx) {
    if (target) target->SetSiblingIndex(idx);
}

void InventoryUI::ResetScrollPosition() { _itemInvenScrollView->ResetPosition(); }

ItemPtr InventoryUI::SelectedItem(std::string_view refusal) const {
    const ItemSlotUI* slot = CurrentSelectItem();
    // An item that lost its record counts as no selection, so callers can read its UID and count.
    if (slot && slot->_item && slot->_item->_itemInfo) return slot->_item;
    Toast(refusal);
    return nullptr;
}

void InventoryUI::SetMoveMode(bool isOn) {
    _isMoveMode = isOn;
    Btn_Move->SetActive(!isOn);
    Btn_MoveCancel->SetActive(isOn);
}

void InventoryUI::OnClick_ShowDetail() {
    if (const ItemPtr item = SelectedItem()) {
        SelectSlotNameUI::Instance->Hide();
        ItemDetailInfoUI::Instance->Show(item, false);
    }
}

// Only remembers which item is to move. The request goes out from OnChangeToggle_InInventory when
// another slot is selected.
void InventoryUI::OnClick_Move() {
    if (const ItemPtr item = SelectedItem()) {
        _moveItemUID = item->UID();
        SetMoveMode(true);
    }
}

void InventoryUI::OnClick_Alignment() {
    // Exactly 10 seconds is still too soon. A refused click does not restart the wait.
    if (Time::RealNow() - _lastAlignmentTime <= kSortInterval) {
        Toast("WaitItemAlignmentTime");
        return;
    }
    Network::Request(PacketHelper::C2S_ItemInven_Alignment_Send);
    _lastAlignmentTime = Time::RealNow();
}

// The refusals are tested in turn and only the first that applies is shown, so an item both locked
// and worn reports the lock. A stack asks for a number first; a single item goes straight to the
// confirmation.
void InventoryUI::OnClick_Btn_Decompose() {
    const ItemPtr item = SelectedItem();
    if (!item) return;
    if (item->IsLocked()) {
        Toast("Toast_ItemDelete_LockItem");
    } else if (item->IsEquipped()) {
        Toast("Toast_ItemDelete_EquipItem");
    } else if (!item->TableData() || !item->TableData()->IsDelete) {
        Toast("Toast_ItemDelete_NotDeleteItem");
    } else if (item->Count() > 1) {
        const auto confirm = [this](int32_t count) { Send_ItemDelete(count); };
        _keyPad->Show(item->Count(), confirm, {}, 0, SaturatingCast<int32_t>(item->Count()));
    } else {
        ConfirmDelete(*item, 1);
    }
}

void InventoryUI::Send_ItemDelete(int32_t count) {
    // The selection is read again because it may have changed while the keypad was open. A count
    // of zero or less ends without a toast.
    const ItemPtr item = count > 0 ? SelectedItem("Toast_ItemDelete_Error") : nullptr;
    if (!item) return;
    if (item->Count() < count) {
        Toast("Msg_ItemDelete_OverCount");
    } else {
        ConfirmDelete(*item, count);
    }
}

void InventoryUI::OnClick_ItemInvenExpand() { ItemInven::Instance->ItemInventory_Expand(true); }

void InventoryUI::DragStartEvent() { SelectSlotNameUI::Instance->Hide(); }

void InventoryUI::OnChangeToggle_InInventory(ItemSlotUI& slot) {
    using Selection = ItemSlotUI::Selection;
    const Selection selection = slot.TakeSelection();
    // The toggle reported again without a change, so the offered action stays in place.
    if (selection == Selection::kStillOn) return;
    if (selection != Selection::kSelected) {
        slot.WithdrawAction();
        // Other ways of losing the selection withdraw the action but leave the quick slots'
        // selection alone.
        if (selection == Selection::kDeselected) QuickSlotUI::Instance->SelectItemClear();
        return;
    }
    if (Instance->_isMoveMode) {
        // The stored UID is the item to move, and the newly selected slot's item marks the
        // destination.
        Network::Request(PacketHelper::C2S_ItemInven_MoveSlot_Send, Instance->_moveItemUID, slot._item->UID());
    } else {
        slot.OfferUse();
        slot.ShowName();
    }
    QuickSlotUI::Instance->SelectInventoryItem(slot._item);
}

void InventoryUI::OnClick_InInventory(ItemSlotUI& slot) {
    slot.CreateClickEffect();
    // The effect plays on any click, but the item is used only if the slot's toggle is on.
    if (!slot._isOnToggle) return;
    slot.UseSlotItem(false);
    slot.EndClick();
}

}  // namespace vosk
