/*
 * Collects the items picked up during sleep into a bounded list of slots. AddItemList either
 * raises the count of a listed slot or adds a new one, and each slot handles its own selection,
 * name display and long press.
 */
#include "combat/sleep/SleepModeInventoryUI.h"

#include "engine/text/Format.h"
#include "items/data/ItemAtlas.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/SelectSlotNameUI.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "wire/DropItemInfo.h"

namespace vosk {
namespace {

constexpr double kShowDetailTime = 2;

}  // namespace

void SleepModeSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Slot, Sprite_Icon, Label_Count, itemToggle);
    VOSK_METHODS(OnChangeToggle_SleepModeSlot, OnClick_SleepModeSlot, OnMousePress, OnMouseRelease);
}

void SleepModeSlotUI::SetSlotInfo(const ItemTableData& data) {
    _itemData = &data;
    Sprite_Slot->SetSpriteName(Format("Slot_Grade_{0}", data.Grade));
    Sprite_Icon->SetSprite(GetItemSubTypeAtlas(data), data.IconID);
}

void SleepModeSlotUI::AddItemCount() {
    // The count starts at 1 for the pick-up that created the slot, so the first call writes 2.
    Label_Count->SetText(FormatNumber(++currentCount));
    Label_Count->SetActive(true);
}

// An inventory change deselects the slot once; the new stamp then keeps later frames from doing so
// until the inventory changes again.
void SleepModeSlotUI::OnUpdate() {
    if (ItemInven::Instance->_lastChangeTime <= _lastUpdateTime) return;
    _lastUpdateTime = NextChangeStamp();
    itemToggle->SetValue(false);
}

void SleepModeSlotUI::OnChangeToggle_SleepModeSlot() {
    if (itemToggle->Value()) SelectSlotNameUI::Instance->PushName(*this, *_itemData);
}

void SleepModeSlotUI::OnClick_SleepModeSlot() {
    if (itemToggle->Value()) SelectSlotNameUI::Instance->Hide();
}

void SleepModeSlotUI::OnMousePress() {
    // A timer left from an earlier press is stopped, so at most one is pending. Holding for two
    // seconds deselects the slot and hides the name; releasing sooner cancels that.
    _longPress.Stop();
    _longPress = RunAfter(kShowDetailTime, [this] {
        itemToggle->SetValue(false);
        SelectSlotNameUI::Instance->Hide();
    });
}

void SleepModeInventoryUI::Declare(ClassInfo& type) { VOSK_FIELDS(_listTable, Res_ItemSlotUI); }

void SleepModeInventoryUI::AddItemList(const DropItemInfo& drop) {
    const ItemTableData* data = ItemTable::GetProperty(drop._itemTableID);
    if (!data) return;
    SleepModeSlotUI* listed = _slotList.Find([&](const SleepModeSlotUI& slot) { return slot.ItemData() == data; });
    // Only stackable items share a slot: two pick-ups of one that does not stack take two slots.
    // Returning here also means that a full list loses nothing when just a count goes up.
    if (listed && data->IsStack) return listed->AddItemCount();
    if (_slotList.size() == kMaxSlot) {
        // The oldest slot's address is taken once, before the removal starts, so exactly that slot
        // goes and the 37th entry finds room.
        _slotList.RemoveIf([oldest = &_slotList[0]](const SleepModeSlotUI& slot) { return &slot == oldest; });
    }
    _slotList.Add().SetSlotInfo(*data);
}

int SleepModeInventoryUI::PickUpCount() const {
    int count = 0;
    for (const SleepModeSlotUI* slot : _slotList) count += slot->Count();
    return count;
}

bool SleepModeInventoryUI::Lists(int32_t itemTID) const {
    return _slotList.Find(
        [&](const SleepModeSlotUI& slot) { return slot.ItemData() && slot.ItemData()->ID == itemTID; });
}

}  // namespace vosk
