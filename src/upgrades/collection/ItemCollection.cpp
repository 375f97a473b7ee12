/*
 * Runs the collection book: it turns the filters into a list of collections, draws one page of
 * that list, and fills the side panel with either option totals or the selected slot's item. A
 * change of filter goes through `UpdateCollectionInfo`, which rebuilds `_filterList`, and then
 * `UpdatePage`, which hands the entries to the row widgets. The current tab and the selected slot
 * belong to `ItemCollectionUI`, and the registered slots are asked of `MyCharacterInfo`, so
 * neither is stored here. `LateInitCreate` has to run before the red dot check and the option
 * popup have anything to work with.
 */
#include "upgrades/collection/ItemCollection.h"

#include <algorithm>
#include <bitset>

#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/EnumTypeNameTable.h"
#include "items/data/ItemOptionText.h"
#include "items/data/ItemTable.h"
#include "items/data/OptionDiscriptionTable.h"
#include "items/data/StringManager.h"
#include "items/inventory/ItemInven.h"
#include "items/search/PopupItemSearchList.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/shared/Messages.h"
#include "ui/shared/OptionColumns.h"
#include "ui/shared/TabBar.h"
#include "upgrades/collection/ItemCollectionPreview.h"
#include "upgrades/collection/ItemCollectionSlotUI.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "upgrades/collection/ItemCollectionUI.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Slider.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// Indexed by the window's zero-based tab. The collection table numbers its tabs from 1, which is
// why table lookups in this code pass `tab + 1`.
constexpr std::string_view kTabKeys[ItemCollectionUI::kTabCount] = {
    "Tab_ItemCollection_1", "Tab_ItemCollection_2", "Tab_ItemCollection_3",
    "SL_GemStone",          "ScenarioQuest_Info",   "Quest_MainTab_Event",
};

// Asks the character about each slot by its index and counts the registered ones. This is the sort
// key when the book lists incomplete collections.
int FilledSlots(const ItemCollectionTableData& row) {
    int filled = 0;
    for (int slot = 0; slot < std::ssize(row.CollectionItemList); ++slot) {
        filled += MyCharacterInfo::Instance->CheckItemCollectionSlot(row.ID, slot) ? 1 : 0;
    }
    return filled;
}

// True as soon as one unregistered slot accepts a template for which the inventory offers a
// material. Registered slots are skipped, so a collection with all its slots filled gives false
// whatever the player owns.
bool HasOpenFillableSlot(const ItemCollectionTableData& row) {
    for (int slot = 0; slot < std::ssize(row.CollectionItemList); ++slot) {
        if (MyCharacterInfo::Instance->CheckItemCollectionSlot(row.ID, slot)) continue;
        for (const int32_t tid : row.CollectionItemList[slot]) {
            if (ItemInven::Instance->GetItemInfo_Material(tid)) return true;
        }
    }
    return false;
}

/// "c/n", the share with two decimals, and the bar.
void ShowProgress(const std::vector<const ItemCollectionTableData*>& rows, Label& count, Label& percent,
                  ProgressBar& bar) {
    const int total = static_cast<int>(rows.size());
    const int done = static_cast<int>(std::ranges::count_if(rows, [](const ItemCollectionTableData* row) {
        return MyCharacterInfo::Instance->CheckCollectionComplete(row->ID);
    }));
    count.SetText(GetText("ItemCollection_Progress_CategoryCount", done, total));
    // The empty list is handled apart because it would divide by zero; it shows a plain "0%". The
    // cast keeps the fraction that integer division would drop: 3 of 8 gives 0.375, so the text
    // reads "37.50%" and the bar stands at 0.375.
    const double share = total == 0 ? 0 : static_cast<double>(done) / total;
    percent.SetText(total == 0 ? std::string("0%") : fmt::format("{:.2f}%", share * 100));
    bar.SetValue(static_cast<float>(share));
}

}  // namespace

void ItemCollection::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Tab, Input_SearchName, ui_PopupOption, Label_OptionFilter, Label_Page, Label_Empty, Btn_Prev,
                Btn_Next, ScrollView_List, Table_List, _itemCollectionList, Obj_OptionPanel, Label_OptionTitles,
                Label_OptionValues, Label_NoOption, Label_TabProgressTitle, Label_TabCount, Label_TabPercent,
                Label_TotalCount, Label_TotalPercent, Bar_Tab, Bar_Total, Obj_ItemPanel, _itemSlot, Label_ItemName,
                Label_ItemType, Label_ItemClass, Label_ItemOptionTitles, Label_ItemOptionValues, Label_DeleteGuide,
                Label_CompleteItem, Btn_Exchange, Btn_Substitute, Btn_Register, Sprite_SubstituteRedDot);
    VOSK_METHODS(OnChangeCompleteTab, OnClick_Filter_Reset, OnSearchNameSubmit, OnClickSearchOptionType,
                 HidePopupOption, OnClickNext, OnClickPrev, OnClickRegistration, OnClickSubstitue, OnClickExchange,
                 OnClickItemClose);
}

void ItemCollection::OnCreate() {
    _itemSlot->SetOnlyIcon();
    Obj_ItemPanel->SetActive(false);
    // The page helper gets the redraw as a callback, so turning a page draws the rows through the
    // same path as a change of filter.
    _pages.Bind(Btn_Prev, Btn_Next, [this] { UpdatePage(); });
}

void ItemCollection::LateInitCreate() {
    // `std::exchange` sets the flag and returns its old value, so only the first call goes on. A
    // second pass would append every index entry again.
    if (std::exchange(isCreate, true)) return;
    for (const ItemCollectionTableData& row : ItemCollectionTable::TableList()) {
        for (const OptionInfo& option : row.OptionList) {
            const OptionDiscription* wording = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
            // Options without a wording to show can't be offered as a filter. The count compares
            // pointers, so an option used by many collections is still listed once.
            if (StringManager::IsShown(wording) && std::ranges::count(_allOption, wording) == 0)
                _allOption.push_back(wording);
        }
        // Turns the table round, from collection to templates into template to slots. If slot 2 of
        // collection 7 on tab 1 accepts template 500, `tempDic[500]` gains {7, 2, 1}; a template
        // accepted in several places gets one entry for each.
        for (int32_t slot = 0; slot < std::ssize(row.CollectionItemList); ++slot) {
            for (int32_t tid : row.CollectionItemList[slot]) tempDic[tid].push_back({row.ID, slot, row.MainTapID});
        }
    }
}

// Relies on the index from `LateInitCreate`. While that is empty, a call with changed ids returns
// at once, and a call without any turns all the dots off.
void ItemCollection::EqualItemCheckInInven(const std::vector<int32_t>& changedTIDs) const {
    const auto isListed = [this](int32_t tid) { return tempDic.contains(tid); };
    if (!changedTIDs.empty() && std::ranges::none_of(changedTIDs, isListed)) return;

    // One bit for each tab, all starting unlit. The last loop writes every tab, so a dot also goes
    // out when its last candidate has been used up.
    std::bitset<ItemCollectionUI::kTabCount> canRegister;
    for (const ItemPtr& item : ItemInven::Instance->_itemList) {
        const auto slots = tempDic.find(item->TableID());
        // Items that can't be spent don't light a dot, even when a slot accepts their template.
        if (slots == tempDic.end() || !item->IsSpendable()) continue;
        for (const CollectionItemIDList& slot : slots->second) {
            // `GroupID` counts from 1 and the bits from 0, so group 3 uses bit 2. The range check
            // keeps a row with another tab number from indexing outside the set, and a tab that is
            // already lit needs no further lookup.
            if (slot.GroupID < 1 || slot.GroupID > ItemCollectionUI::kTabCount || canRegister[slot.GroupID - 1])
                continue;
            canRegister[slot.GroupID - 1] =
                !MyCharacterInfo::Instance->CheckItemCollectionSlot(slot.TableID, slot.SlotNum);
        }
    }
    for (int tab = 0; tab < ItemCollectionUI::kTabCount; ++tab)
        ItemCollectionUI::Instance->SetRedDot(tab, canRegister[tab]);
}

// Both ways of opening drop the item search and close the popups. Without `isInit` the completion
// and option filters stay, and the list is built again with them.
void ItemCollection::Show(bool isInit) {
    SetActive(true);
    HidePopupOption();
    if (PopupItemSearchList::Instance && PopupItemSearchList::Instance->IsActive()) {
        PopupItemSearchList::Instance->Hide();
    }
    _searchID = -1;
    Input_SearchName->SetText("");
    Input_SearchName->SetPlaceholder(GetText("Create_Search_NameSearch"));
    if (isInit) {
        _searchOption = eOption_None;
        Label_OptionFilter->SetText(GetText("Btn_InnerMsg_AllStats"));
        // `NONE` matches no real filter, so `OnChangeCompleteTab` can't mistake `ALL` for the
        // filter already shown and skip the redraw. It also tells below whether the toggle has
        // called the handler: if the value is still `NONE`, the handler is called directly.
        _completeType = NONE;
        Toggle_Tab[ALL]->ResetSilently();
        Toggle_Tab[ALL]->SetValue(true);
        // A toggle that was on already tells nobody.
        if (_completeType == NONE) OnChangeCompleteTab();
        // The handler has already rebuilt the list and the option panel, so going on would draw
        // both twice.
        return;
    }
    UpdateCollectionInfo();
    UpdateCollectionOptionLabel();
}

// The position of a toggle doubles as the `CompleteType`: 0 is `ALL`, 1 `InComplete`, 2
// `Complete`. With no toggle on, or the same filter as before, nothing is redrawn and the reader
// keeps the current page.
void ItemCollection::OnChangeCompleteTab() {
    const int on = TabBar::On(Toggle_Tab, TabBar::Pick::kLastOn);
    if (on == NONE || on == _completeType) return;
    _completeType = static_cast<CompleteType>(on);
    UpdateCollectionInfo();
    UpdateCollectionOptionLabel();
}

// The filters are kept but not applied, so the next `UpdateCollectionInfo` without an id brings
// the filtered list back.
void ItemCollection::ShowShortCut(int32_t tableID) { UpdateCollectionInfo(tableID); }

void ItemCollection::UpdateCollectionInfo(int32_t tableID) {
    // Reset before drawing, because the new list may be shorter than the old one and the old page
    // could lie beyond its end.
    page = 0;
    if (tableID > 0) {
        _filterList.clear();
        // An id that the table doesn't know leaves the list empty, and `UpdatePage` then shows the
        // empty label.
        if (const ItemCollectionTableData* row = ItemCollectionTable::GetProperty(tableID)) _filterList.push_back(row);
    } else {
        UpdateSearchFilter();
    }
    UpdatePage();
    SetPageButtons();
}

// Builds the list for the current tab by dropping each row that fails one of the filters, then
// orders what is left. The filters add up: a row has to pass all of them.
void ItemCollection::UpdateSearchFilter() {
    const int tab = ItemCollectionUI::Instance->_currectTab;
    // The searched template is widened to the ids linked to it, so a collection is found when any
    // of its slots accepts any template of that chain.
    const std::vector<int32_t> chain =
        _searchID > 0 ? ItemTable::GetPrevNextItemsID(_searchID) : std::vector<int32_t>{};
    _filterList.clear();
    for (const ItemCollectionTableData* row : ItemCollectionTable::GetItemList(tab + 1)) {
        if (!row->Application) continue;
        const bool isComplete = MyCharacterInfo::Instance->CheckCollectionComplete(row->ID);
        if (_completeType == InComplete && isComplete) continue;
        if (_completeType == Complete && !isComplete) continue;
        if (_searchOption != eOption_None &&
            std::ranges::none_of(row->OptionList, [&](const OptionInfo& o) { return o.OptionType == _searchOption; }))
            continue;
        if (_searchID > 0) {
            const bool takes = std::ranges::any_of(row->CollectionItemList, [&](const std::vector<int32_t>& slot) {
                return std::ranges::any_of(slot, [&](int32_t tid) { return std::ranges::count(chain, tid) > 0; });
            });
            if (!takes) continue;
        }
        _filterList.push_back(row);
    }
    // Here the collections with the most registered slots come first, and ties go by id. The
    // number of slots counts, not the share: 3 of 8 comes before 2 of 3. With an option filter, or
    // another completion filter, `Sort` decides instead.
    if (_completeType == InComplete && _searchOption == eOption_None) {
        // The counts are taken once per row before sorting, since each one asks the character
        // about every slot of the collection.
        std::vector<std::pair<int, const ItemCollectionTableData*>> keyed;
        for (const ItemCollectionTableData* row : _filterList) keyed.emplace_back(FilledSlots(*row), row);
        std::ranges::stable_sort(keyed, [](const auto& x, const auto& y) {
            return x.first != y.first ? x.first > y.first : x.second->ID < y.second->ID;
        });
        for (size_t i = 0; i < keyed.size(); ++i) _filterList[i] = keyed[i].second;
    } else {
        Sort();
    }
}

void ItemCollection::Sort() {
    struct Key {
        bool isFillable, isComplete;
        const ItemCollectionTableData* row;
    };
    std::vector<Key> keyed;
    keyed.reserve(_filterList.size());
    for (const ItemCollectionTableData* row : _filterList) {
        // Both keys are worked out ahead of the sort; inside the comparison, the walk over slots
        // and inventory would be repeated for every pair.
        keyed.push_back({HasOpenFillableSlot(*row), MyCharacterInfo::Instance->CheckCollectionComplete(row->ID), row});
    }
    // For example, collection 5 complete, 12 incomplete and 30 with a fillable slot come out as
    // 30, 12, 5. The id decides only between rows that agree on both flags.
    std::ranges::stable_sort(keyed, [](const Key& x, const Key& y) {
        if (x.isFillable != y.isFillable) return x.isFillable;
        if (x.isComplete != y.isComplete) return !x.isComplete;
        return x.row->ID < y.row->ID;
    });
    for (size_t i = 0; i < keyed.size(); ++i) _filterList[i] = keyed[i].row;
}

void ItemCollection::UpdatePage() {
    Label_Empty->SetActive(_filterList.empty());
    // With 5 row widgets, page 2 starts at entry 10. If the list has 12 entries, the first two
    // widgets show entries 10 and 11 and the other three are hidden.
    const size_t first = static_cast<size_t>(PageSize()) * static_cast<size_t>(page);
    const ItemCollectionUI::SelectedSlot& selected = ItemCollectionUI::Instance->_currentSelectItemSlot;
    for (size_t i = 0; i < _itemCollectionList.size(); ++i) {
        ItemCollectionSlotUI& row = *_itemCollectionList[i];
        const bool isShown = first + i < _filterList.size();
        row.SetActive(isShown);
        if (!isShown) continue;
        row.SetSlot(_filterList[first + i]->ID, ScrollView_List, false);
        // Has to follow `SetSlot`, which clears the selection mark of each icon it binds.
        row.ShowSelection(selected.tableID, selected.slotNumber);
    }
    // `page` counts from 0, the label from 1.
    Label_Page->SetText(GetText("Label_Page", page + 1));
    Table_List->Reposition();
    ScrollView_List->ResetPosition();
}

// The page number stays a member here, and the helper is given the rows per page and the list
// length at each call, so it works with the current filter result.
void ItemCollection::SetPageButtons() { _pages.ShowButtons(page, _itemCollectionList.size(), _filterList.size()); }
void ItemCollection::OnClickNext() { _pages.TurnNext(page, _itemCollectionList.size(), _filterList.size()); }
void ItemCollection::OnClickPrev() { _pages.TurnBack(page, _itemCollectionList.size(), _filterList.size()); }

ItemCollectionSlotUI* ItemCollection::FindShownRow(int32_t tableID) const {
    for (const Ref<ItemCollectionSlotUI>& row : _itemCollectionList) {
        // A hidden row still holds the collection it showed last, so the id alone isn't enough;
        // the row must be active too.
        if (row->IsActive() && row->TableID() == tableID) return row;
    }
    return nullptr;
}

// Fills the item panel from the first template that the selected slot accepts. With nothing
// selected, or a template the table doesn't know, it returns before touching either panel.
void ItemCollection::UpdateItemInfo() {
    const ItemCollectionUI& window = *ItemCollectionUI::Instance;
    const std::vector<int32_t>& items = window.SelectedSlotItems();
    const ItemTableData* main = items.empty() ? nullptr : ItemTable::GetProperty(items.front());
    if (!main) return;
    Obj_OptionPanel->SetActive(false);
    Obj_ItemPanel->SetActive(true);
    _itemSlot->ShowTemplate(main->ID, 1);

    Label_ItemName->SetText(main->GetName());
    const EnumTypeName* kind = EnumTypeNameTable::GetPropertyFromEnumType(EnumName(main->ItemSubType));
    Label_ItemType->SetText(kind ? kind->Name : std::string());
    Label_ItemClass->SetText(main->UseableClassText());
    // Collects names and values as two matching columns for the two labels; an option without a
    // shown wording is left out of both.
    OptionColumns options;
    for (const OptionInfo& option : main->OptionList) {
        const OptionDiscription* description = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
        if (StringManager::IsShown(description))
            options.Add(description->Name, StringManager::GetOptionValue(description, option));
    }
    Label_ItemOptionTitles->SetText(options.Titles());
    Label_ItemOptionValues->SetText(options.Values());

    const ItemCollectionUI::SelectedSlot& selected = window._currentSelectItemSlot;
    const bool isFilled = MyCharacterInfo::Instance->CheckItemCollectionSlot(selected.tableID, selected.slotNumber);
    Label_CompleteItem->SetActive(isFilled);
    Label_DeleteGuide->SetActive(!isFilled);
    // Locked and worn items count here; registering then refuses them.
    const bool isOwned = ItemInven::Instance->GetItemInfoFromTableID(main->ID) != nullptr;
    SystemUtil::SetButtonEnable(Btn_Register, !isFilled && isOwned);
    // A substitute needs an open slot that accepts at least two templates. Exchange follows the
    // template's own flag alone, so it stays enabled for a registered slot.
    SystemUtil::SetButtonEnable(Btn_Substitute, !isFilled && items.size() > 1);
    SystemUtil::SetButtonEnable(Btn_Exchange, main->Exchange);
}

// Clears the selection in the window first; the redraw of the totals then hides the item panel and
// brings the option panel back.
void ItemCollection::OnClickItemClose() {
    ItemCollectionUI::Instance->ClearSelection();
    UpdateCollectionOptionLabel();
}

void ItemCollection::UpdateCollectionOptionLabel() {
    Obj_OptionPanel->SetActive(true);
    Obj_ItemPanel->SetActive(false);
    // The lambda supplies the character's collection total for each option type it is asked about.
    // Empty value text means there is no bonus yet, and the label for that case is shown.
    const auto [titles, values] =
        OptionTotalsText([](OptionTypeEnum type) { return MyCharacterInfo::Instance->GetItemCollectionOption(type); });
    Label_OptionTitles->SetText(titles);
    Label_OptionValues->SetText(values);
    Label_NoOption->SetActive(values.empty());

    const int tab = ItemCollectionUI::Instance->_currectTab;
    // The range check keeps a tab without a title from reading past `kTabKeys`.
    if (tab >= 0 && tab < ItemCollectionUI::kTabCount) Label_TabProgressTitle->SetText(GetText(kTabKeys[tab]));
    // Neither progress display looks at the book's filters, so the figures stay the same while the
    // player narrows the list.
    ShowProgress(ItemCollectionTable::GetItemList(tab + 1), *Label_TabCount, *Label_TabPercent, *Bar_Tab);
    ShowProgress(ItemCollectionTable::All([](const ItemCollectionTableData& row) { return row.Application; }),
                 *Label_TotalCount, *Label_TotalPercent, *Bar_Total);
}

void ItemCollection::OnSearchNameSubmit() {
    // While the result list is open, another submit is ignored and doesn't start a second search.
    if (PopupItemSearchList::Instance->IsActive()) return;
    PopupItemSearchList::Instance->Show(Input_SearchName->Text(), PopupItemSearchList::Type::ItemCollection,
                                        ItemCollectionUI::Instance->_currectTab + 1);
}

// Only the id filters the book; the text is just shown in the field. The id must be stored before
// the rebuild, which reads it, and an id of 0 or less means no item search.
void ItemCollection::SetSerchID(int32_t id, const std::string& text) {
    Input_SearchName->SetText(text);
    _searchID = id;
    UpdateCollectionInfo();
}

void ItemCollection::OnClickSearchOptionType() { ui_PopupOption->Show(); }

void ItemCollection::HidePopupOption() {
    if (ui_PopupOption->IsActive()) ui_PopupOption->Hide();
}

// Null stands for all options. Under the `InComplete` filter the choice also changes the order:
// without an option the fullest collections lead, with one the order of `Sort` applies.
void ItemCollection::SetOptionType(const OptionDiscription* option) {
    _searchOption = option ? option->OptionType : eOption_None;
    Label_OptionFilter->SetText(option ? option->Name : GetText("Btn_InnerMsg_AllStats"));
    HidePopupOption();
    UpdateCollectionInfo();
}

// The window holds the selected slot, so the three item buttons pass their clicks on to it.
void ItemCollection::OnClickRegistration() { ItemCollectionUI::Instance->OnClick_Btn_CollectionRegist(); }
void ItemCollection::OnClickSubstitue() { ItemCollectionUI::Instance->OnClick_Btn_ItemSubstitute(); }
void ItemCollection::OnClickExchange() { ItemCollectionUI::Instance->OnClick_Btn_ItemExchange(); }

}  // namespace vosk
