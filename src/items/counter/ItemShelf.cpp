/*
 * Fills a scrolling list of item slots and hides those that the chosen tab or the owner's filter
 * rejects. SetItems binds the items, and ApplyTab then only switches visibility, so a tab change
 * needs no new list. BagShelf feeds it from the inventory, rebuilding when the inventory's change
 * stamp is newer than its own. Configure has to run before the first SetItems, or the slots made
 * by then miss their set-up.
 */
#include "items/counter/ItemShelf.h"

#include "engine/text/Format.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"
#include "ui/shell/ToggleGroupNumber.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Toggle.h"
#include "widgets/Widget.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr size_t kMaxSlots = 300;

}  // namespace

bool PassesItemTab(int tab, const ItemTableData* data) {
    // Tab 0 or less takes everything. Missing data counts as no equipment, so it fails tab 1 and
    // passes tab 2.
    return tab <= 0 || (data && data->IsEquipment()) == (tab == 1);
}

void ItemShelf::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_ItemInven, _itemInvenScrollView, _listTable, Res_ItemSlotUI, Label_InvenCount);
    VOSK_METHODS(OnChangeTab, DragStartEvent);
}

void ItemShelf::OnCreate() { _slotList.Bind(Res_ItemSlotUI, *_listTable); }

void ItemShelf::Configure(SlotAction setUp, SlotAction bound) {
    _setUp = std::move(setUp);
    _bound = std::move(bound);
}

void ItemShelf::SetFilter(ItemFilter shows, std::function<void()> tabChanged) {
    _shows = std::move(shows);
    _tabChanged = std::move(tabChanged);
}

void ItemShelf::SetItems(const std::vector<ItemPtr>& items) {
    _slotList.Resize(std::min(items.size(), kMaxSlots));
    // Sets up each slot once and remembers how far it came: after 40 items, a list of 55 sets up
    // only slots 40 to 54.
    for (; _slotsSetUp < _slotList.size(); ++_slotsSetUp) {
        ItemSlotUI& slot = _slotList[_slotsSetUp];
        slot.SetToggle();
        slot.SetToggleGroup(ToggleGroupNumber::kInventoryUI_SlotGroup);
        slot.SetUseDetailInfo(true);
        if (_setUp) _setUp(slot);
    }
    for (size_t i = 0; i < _slotList.size(); ++i) {
        _slotList[i].SetSlotInfo(items[i], _itemInvenScrollView);
        if (_bound) _bound(_slotList[i]);
    }
    ApplyTab();
}

void ItemShelf::Reset() {
    Toggle_ItemInven->Select(0);
    OnChangeTab();
}

void ItemShelf::SetCount(int64_t used, int64_t size) { Label_InvenCount->SetText(Format("{0}/{1}", used, size)); }

void ItemShelf::OnChangeTab() {
    ApplyTab();
    _itemInvenScrollView->ResetPosition();
    if (_tabChanged) _tabChanged();
}

void ItemShelf::ApplyTab() {
    for (const Ref<ItemSlotUI>& slot : _slotList) {
        slot->SetActive(!slot->IsEmpty() && PassesItemTab(Toggle_ItemInven->SelectedIndex(), slot->ItemData()) &&
                        (!_shows || (slot->_item && _shows(*slot->_item))));
    }
    // Cells may have moved without any scrolling, so FollowView must check them again.
    _isViewStale = true;
}

void ItemShelf::FollowView() {
    if (!_keepsOutOfViewStill) return;
    const Vec2 offset = _itemInvenScrollView->Offset();
    if (!std::exchange(_isViewStale, false) && offset == _followedOffset) return;
    _followedOffset = offset;
    Widget* view = Widget::Of(_itemInvenScrollView->Object());
    if (!view) return;
    const Box seen = view->CanvasBox();
    for (const Ref<ItemSlotUI>& slot : _slotList) {
        Widget* cell = Widget::Of(slot->Object());
        if (!slot->IsActive() || !cell) continue;
        const Box box = cell->CanvasBox();
        // Only height counts, and touching edges are in view: with a view from 0 to 500, a cell
        // from 500 to 580 is enabled and one from 501 is not.
        const bool isInView = box.max.y >= seen.min.y && box.min.y <= seen.max.y;
        if (slot->IsEnabled() != isInView) slot->SetEnabled(isInView);
    }
}

void ItemShelf::DragStartEvent() { SelectSlotNameUI::Instance->Hide(); }

void BagShelf::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_InvenWeight);
    VOSK_METHODS(OnClick_ItemInven_Expand);
}

void BagShelf::OnLateUpdate() {
    // Rebuilding first lets FollowView judge the new slots in the same update.
    if (ItemInven::Instance->_lastChangeTime > _lastUpdateTime) UpdateItemList();
    FollowView();
}

void BagShelf::UpdateItemList() {
    // The stamp is taken before the list is read, so that a later change still counts as newer.
    _lastUpdateTime = NextChangeStamp();
    SetItems(ItemInven::Instance->_itemList);
    UpdateInvenCount();
    Label_InvenWeight->SetText(Format("{0}%", MyCharacterInfo::Instance->GetTotalWeightRate()));
}

void BagShelf::UpdateInvenCount() {
    SetCount(ItemInven::Instance->CurrentItemCount(), MyCharacterInfo::Instance->_characterInfo._itemInvenSize);
}

void BagShelf::OnClick_ItemInven_Expand() { ItemInven::Instance->ItemInventory_Expand(true); }

}  // namespace vosk
