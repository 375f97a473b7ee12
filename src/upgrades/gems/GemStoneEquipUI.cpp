/*
 * Shows the gems the character wears, the bonus that their grades give together, and a sorted list
 * of the gems in the inventory. Nothing is kept in step piece by piece: Show, a tab change, a
 * newer inventory stamp or a call about one equipment slot reads the data again and redraws. The
 * worn slots must be bound before UpdateLabel, because the bonus key is read from them. List rows
 * are reused between redraws and set up only once.
 */
#include "upgrades/gems/GemStoneEquipUI.h"

#include <algorithm>

#include "combat/buffs/BuffTable.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/ItemTable.h"
#include "items/data/StringManager.h"
#include "items/equipment/ItemEquipSlotUI.h"
#include "items/inventory/InventoryUI.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/ToggleGroupNumber.h"
#include "upgrades/gems/GemTables.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// The item must have table data; UpdateItemList drops those without it before sorting.
const ItemTableData& DataOf(const ItemPtr* item) { return *(*item)->TableData(); }

// An item without _itemInfo counts as level 0.
uint8_t AttributeLevel(const ItemPtr* item) {
    return (*item)->_itemInfo ? static_cast<uint8_t>((*item)->_itemInfo->_attributeEnchant) : 0;
}

// Higher grade first, then higher attribute level, then lower subtype: grade 5 at level 0 comes
// before grade 4 at level 9. Gems equal in all three have no fixed order, as the sort is not
// stable.
bool SortGradeEquipItems(const ItemPtr* x, const ItemPtr* y) {
    const ItemTableData &a = DataOf(x), &b = DataOf(y);
    if (a.Grade != b.Grade) return a.Grade > b.Grade;
    if (AttributeLevel(x) != AttributeLevel(y)) return AttributeLevel(x) > AttributeLevel(y);
    return a.ItemSubType < b.ItemSubType;
}

// Subtype outranks grade here: grade 3 of subtype 1 comes before grade 7 of subtype 2.
bool SortTypeEquipItems(const ItemPtr* x, const ItemPtr* y) {
    const ItemTableData &a = DataOf(x), &b = DataOf(y);
    if (a.ItemSubType != b.ItemSubType) return a.ItemSubType < b.ItemSubType;
    return a.Grade > b.Grade;
}

// Gives -1 when there is no character, the same value that SetEmptySlot uses to empty a slot.
int64_t WornUID(int slot) {
    return MyCharacterInfo::Instance ? MyCharacterInfo::Instance->GetUIDByEquipSlot(slot) : -1;
}

}  // namespace

void GemStoneEquipUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(EquipSlots, Label_Name, Label_Option, Label_OptionValue, SL_Empty, Toggle_Tabs, ScrollView, Table_Slots,
                Res_ItemSlotUI);
    VOSK_METHODS(OnChangeTab, DragStartEvent);
}

void GemStoneEquipUI::OnCreate() {
    Instance = this;
    SetActive(false);
    _itemList.Bind(Res_ItemSlotUI, Table_Slots->Object());
    ScrollView->onDragStart.Set(this, [this] { DragStartEvent(); });
}

void GemStoneEquipUI::OnChangeToggle_GemStoneInven(ItemSlotUI& slot) {
    // Only the chosen slot runs each frame, which a long press for the detail needs; the others stay idle.
    slot.FollowSelection(
        [&slot] {
            slot.SetEnabled(true);
            slot.OfferUse();
        },
        [&slot] { slot.SetEnabled(false); });
}

void GemStoneEquipUI::Show() {
    SetActive(true);
    BindEquipSlots();
    UpdateLabel();
    // The toggles are reset silently so that clearing them does not count as a tab change.
    for (const Ref<Toggle>& toggle : Toggle_Tabs) toggle->ResetSilently();
    Toggle_Tabs.front()->SetValue(true);
    // Forgetting the last tab makes OnChangeTab see a difference and draw the list, even when the
    // panel was left on the first tab.
    _selected = -1;
    OnChangeTab();
}

void GemStoneEquipUI::Hide() { SetActive(false); }

void GemStoneEquipUI::BindEquipSlots() {
    for (const Ref<ItemEquipSlotUI>& slot : EquipSlots) slot->SetSlotInfo(WornUID(slot->Type_EquipSlotType));
}

void GemStoneEquipUI::OnFixedUpdate() {
    if (!ItemInven::Instance) return;
    if (ItemInven::Instance->_lastChangeTime > _lastUpdateTime) {
        // Moves the panel's stamp past the inventory's, so one change causes one redraw and not
        // one at each fixed step.
        _lastUpdateTime = NextChangeStamp();
        BindEquipSlots();
        UpdateLabel();
        UpdateItemList();
    }
    // Only a change of the inventory's stamp changes what it shows.
    ClientItemInfo::SleepUntilChange(*this);
}

void GemStoneEquipUI::OnChangeTab() {
    int tab = -1;
    // The first toggle that is on wins; with none on, tab stays -1.
    for (size_t k = 0; k < Toggle_Tabs.size() && tab < 0; ++k) {
        if (Toggle_Tabs[k]->Value()) tab = static_cast<int>(k);
    }
    if (tab == _selected) return;
    _selected = tab;
    UpdateItemList();
    // The list has just been drawn from the current inventory, so the next fixed step need not
    // draw it again for the same change.
    _lastUpdateTime = NextChangeStamp();
}

void GemStoneEquipUI::UpdateItemList() {
    // These point into the inventory's own list, which saves copying the shared pointers but holds
    // only while that list is not changed, so they must not outlive this call.
    std::vector<const ItemPtr*> candidates;
    if (ItemInven::Instance) {
        for (const ItemPtr& item : ItemInven::Instance->_itemList) {
            const ItemTableData* data = item->TableData();
            if (data && data->ItemType == kEquipItem && data->IsGemStone()) candidates.push_back(&item);
        }
    }
    // The first tab sorts by grade, any other by subtype.
    std::ranges::sort(candidates, _selected == 0 ? &SortGradeEquipItems : &SortTypeEquipItems);
    // The cap comes after the sort, so the gems left out are the last in the chosen order.
    const size_t count = std::min(candidates.size(), kMaxSlot);
    // Surplus rows let go of their gem and selection before the list shrinks: with five rows and
    // three gems, rows 3 and 4 are emptied before Resize(3).
    for (size_t k = count; k < _itemList.size(); ++k) {
        _itemList[k].SetToggleValue(false);
        _itemList[k].EmptySlot();
    }
    _itemList.Resize(count);
    for (size_t k = 0; k < count; ++k) {
        ItemSlotUI& slot = _itemList[k];
        // Rows are reached in order, so k equals the counter only at a row never set up. With
        // three rows done and five gems, rows 3 and 4 are set up; after a shrink and regrowth to
        // five, none is. This relies on Resize keeping its rows.
        if (k == _configuredRows) {
            ++_configuredRows;
            slot.SetToggle();
            slot.SetToggleGroup(ToggleGroupNumber::kGemStoneEquipSlot);
            slot.SetToggleChangeEvent(&OnChangeToggle_GemStoneInven);
            slot.SetButtonClickEvent(&InventoryUI::OnClick_InInventory);
            slot.SetItemSlotUIType(ItemSlotUI::kItemInven);
            slot.SetUseDetailInfo(true);
            // The list is drawn afresh whenever the inventory changes, so its slots need not watch their items
            // each frame: an open tab over a bag that stands still costs what a closed one does. The chosen slot
            // runs, for its long press.
            slot.SetEnabled(false);
        }
        // A row that now shows another gem is no longer the one chosen.
        if (slot._item != *candidates[k]) slot.SetToggleValue(false);
        slot.SetSlotInfo(*candidates[k], ScrollView.Get());
        slot.SetActive(true);
    }
    SL_Empty->SetActive(count == 0);
    // The rows are laid out before the scroll position is reset, so that the reset works on the
    // new layout.
    Table_Slots->Reposition();
    ScrollView->ResetPosition();
}

// One grade for each of the first six slots, in slot order, with 0 for a slot without a gem:
// grades 3 and 5 in slots 0 and 2 give {3, 0, 5, 0, 0, 0}.
std::array<int32_t, 6> GemStoneEquipUI::BonusKey() const {
    std::array<int32_t, 6> key{};
    for (size_t k = 0; k < key.size() && k < EquipSlots.size(); ++k) {
        const ItemEquipSlotUI& slot = *EquipSlots[k];
        const ItemTableData* data = slot.Item() ? slot.Item()->TableData() : nullptr;
        if (slot.ItemSlot && slot.ItemSlot->_item && slot.GetItemUID() >= 1 && data) key[k] = data->Grade;
    }
    return key;
}

void GemStoneEquipUI::UpdateLabel() {
    const std::array<int32_t, 6> key = BonusKey();
    const GemBonusBuffTableData* bonus = GemBonusBuffTable::FindData(key);
    const BuffTableData* buff = bonus ? BuffTable::GetProperty(bonus->BuffTID) : nullptr;
    // Covers both a key without a bonus row and a bonus whose buff is unknown.
    if (!buff) {
        Label_Name->SetText(GetText("ItemGrade_7"));
        Label_Option->SetText("");
        Label_OptionValue->SetText("");
        return;
    }
    Label_Name->SetText(bonus->Name);
    std::string names, values;
    for (const OptionInfo& option : buff->OptionList) {
        const OptionDiscription* row = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
        // A hidden option is skipped before either text grows. Each shown one adds a line to both,
        // which keeps names and values side by side.
        if (!StringManager::IsShown(row)) continue;
        names += row->Name + "\n";
        values += StringManager::GetOptionValue(row, option) + "\n";
    }
    Label_Option->SetText(names);
    Label_OptionValue->SetText(values);
}

ItemEquipSlotUI& GemStoneEquipUI::EquipSlot(size_t index) const { return *EquipSlots.at(index); }

// Null when the panel has no slot of that type, which both callers below allow for: they still
// redraw the list and label.
ItemEquipSlotUI* GemStoneEquipUI::GetSlotFromServerSlotNumber(int slot) const {
    for (const Ref<ItemEquipSlotUI>& panelSlot : EquipSlots) {
        if (panelSlot->Type_EquipSlotType == slot) return panelSlot.Get();
    }
    return nullptr;
}

void GemStoneEquipUI::UpdateEquipSlotInfo(int slot) {
    if (ItemEquipSlotUI* panelSlot = GetSlotFromServerSlotNumber(slot)) panelSlot->SetSlotInfo(WornUID(slot));
    UpdateItemList();
    UpdateLabel();
}

void GemStoneEquipUI::SetEmptySlot(int slot) {
    // Passes -1 without asking MyCharacterInfo, so the slot empties even if the character still
    // reports a gem there.
    if (ItemEquipSlotUI* panelSlot = GetSlotFromServerSlotNumber(slot)) panelSlot->SetSlotInfo(-1);
    UpdateItemList();
    UpdateLabel();
}

void GemStoneEquipUI::DragStartEvent() {
    if (SelectSlotNameUI::Instance && SelectSlotNameUI::Instance->IsActive()) SelectSlotNameUI::Instance->Hide();
}

std::vector<int64_t> GemStoneEquipUI::ListedUIDs() const {
    std::vector<int64_t> uids;
    for (size_t k = 0; k < _itemList.size(); ++k) {
        // Rows that are empty or inactive do not count as listed.
        if (_itemList[k]._item && _itemList[k].IsActive()) uids.push_back(_itemList[k]._item->UID());
    }
    return uids;
}

// Unlike ListedUIDs, this does not ask whether the row is active. The row belongs to the list and
// may show another gem after the next redraw.
const ItemSlotUI* GemStoneEquipUI::ListSlotOf(int64_t uid) const {
    for (size_t k = 0; k < _itemList.size(); ++k) {
        if (_itemList[k]._item && _itemList[k]._item->UID() == uid) return &_itemList[k];
    }
    return nullptr;
}

}  // namespace vosk
