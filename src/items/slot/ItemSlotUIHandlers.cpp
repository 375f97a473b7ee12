// What every owner of a slot shares: following the selection, offering an action, showing the name and details.

#include "items/data/ClientItemInfo.h"
#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"
#include "platform/RunState.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace vosk {
namespace {

/// Declared by the features whose windows show an item's and a skill's details.
struct DefaultDetails {
    // A true flag asks for a view without actions; ShowDetail and OnSlotClick each work it out in
    // their own way.
    void (*item)(ItemSlotUI&, bool) = nullptr;
    ItemSlotUI::Handler skill = nullptr;
};
RunState<DefaultDetails> g_details;

}  // namespace

// Compares the toggle with the state stored by the previous call and stores the new one, so a
// change is reported once. Off to on on a filled slot gives kSelected, while an empty slot gives
// kStillOn and so triggers nothing in FollowSelection.
ItemSlotUI::Selection ItemSlotUI::TakeSelection() {
    const bool wasOn = std::exchange(_isOnToggle, IsToggleSelected());
    if (!_isOnToggle) return wasOn ? Selection::kDeselected : Selection::kStillOff;
    // An empty slot has nothing to offer.
    return wasOn || IsEmpty() ? Selection::kStillOn : Selection::kSelected;
}

// The select callback runs only on the change to on. The other branch also takes kStillOff, so
// deselect can run again while the slot stays off and must bear repetition.
void ItemSlotUI::FollowSelection(const std::function<void()>& select, const std::function<void()>& deselect) {
    const Selection selection = TakeSelection();
    if (selection == Selection::kSelected) {
        select();
        ShowName();
    } else if (selection != Selection::kStillOn) {
        // Withdrawn before the callback runs, so that a caption set by deselect stays.
        WithdrawAction();
        if (deselect) deselect();
    }
}

void ItemSlotUI::ShowCaption(std::string_view key) {
    Label_SlotAction->SetActive(!key.empty());
    if (!key.empty()) Label_SlotAction->SetTextKey(key);
}

void ItemSlotUI::OfferAction(std::string_view key) {
    ShowCaption(key);
    itemButton->SetEnabled(!key.empty());
}

void ItemSlotUI::OfferUse() {
    const ItemTypeEnum type = ItemData() ? ItemData()->ItemType : kItemTypeNone;
    if (type == kEquipItem) {
        OfferAction(_item->IsEquipped() ? "SL_UnEquip" : "SL_Equip");
    } else {
        // The empty key hides the caption and disables the button, which is also the outcome for a
        // slot without item data.
        OfferAction(type == kUseItem ? "SL_Use" : "");
    }
    ClearRedDot();
}

void ItemSlotUI::ShowName() { SelectSlotNameUI::Instance->PushName(*this, _isEventSlot); }

void ItemSlotUI::EndClick() {
    OnMouseRelease();
    SelectSlotNameUI::Instance->Hide();
}

void ItemSlotUI::SetDefaultItemDetail(void (*show)(ItemSlotUI& slot, bool isDisplayOnly)) { g_details->item = show; }

void ItemSlotUI::SetDefaultSkillDetail(Handler show) { g_details->skill = show; }

void ItemSlotUI::ShowDetail() {
    if (_skill) {
        // A skill slot ends here even with no handler set, so it never falls through to the item
        // details.
        if (g_details->skill) g_details->skill(*this);
        return;
    }
    if (_detailAction) return _detailAction(*this);
    if (g_details->item) g_details->item(*this, _itemSlotType == kDefault || _itemSlotType == kGuildDivide);
}

void ItemSlotUI::OnChangeToggle() {
    if (!IsToggleSelected()) {
        SelectSlotNameUI::Instance->Hide();
        return;
    }
    ShowName();
}

void ItemSlotUI::OnSlotClick() {
    // Goes straight to the default item handler, past any _detailAction. An item whose UID is -1
    // is shown as display only.
    if (_item && _item->_itemInfo && _itemSlotType != kQuickSlot && g_details->item) {
        g_details->item(*this, _item->UID() == -1);
    }
    SelectSlotNameUI::Instance->Hide();
}

}  // namespace vosk
