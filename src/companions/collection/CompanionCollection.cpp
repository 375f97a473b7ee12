/*
 * Fills the collection book and its rows for whichever family the window names; the tables, the
 * player's progress and the texts that differ are reached through CompanionFamily. SetUp has to
 * come first, because the other methods read the window it stores. Show then builds the rows once
 * and clears the filters, and a change of tab, bonus or name leads to UpdateCollectionInfo, which
 * rebuilds the filtered list and returns to the first page. ShowPage puts a slice of that list
 * into a small set of reused rows, which fill their own tiles.
 */
#include "companions/collection/CompanionCollection.h"

#include <algorithm>

#include "companions/collection/CompanionCollectionPreview.h"
#include "companions/collection/CompanionCollectionTables.h"
#include "companions/data/CompanionTables.h"
#include "companions/inventory/CompanionFamily.h"
#include "companions/window/CompanionPanels.h"
#include "companions/window/CompanionUI.h"
#include "engine/text/Format.h"
#include "items/data/ItemOptionText.h"
#include "items/data/OptionDiscriptionTable.h"
#include "items/data/StringManager.h"
#include "items/search/PopupItemSearchList.h"
#include "ui/shared/Messages.h"
#include "ui/shared/TabBar.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr size_t kRowsPerPage = 5;
// In the order of CompleteType from ALL on, since the index of a tab is used as that value.
constexpr std::string_view kTabTexts[] = {"Btn_All", "Btn_NotComplete", "Btn_Complete"};

// The family holds pointers to member functions of MyCharacterInfo, so dolls and cards share this
// code. The slot is a position in the collection's Members, not the ID of a doll or card.
bool IsRegistered(const CompanionFamily& family, int32_t collectionID, int slot) {
    return (MyCharacterInfo::Instance.Get()->*family.isRegistered)(collectionID, slot);
}

bool IsCollectionComplete(const CompanionFamily& family, int32_t collectionID) {
    return (MyCharacterInfo::Instance.Get()->*family.isCollectionComplete)(collectionID);
}

const CompanionCollectionData* FindCollection(const CompanionFamily& family, int32_t collectionID) {
    for (const CompanionCollectionData* row : family.collections()) {
        if (row->ID == collectionID) return row;
    }
    return nullptr;
}

}  // namespace

// A row.

void CompanionCollectionSlot::Declare(ClassInfo& type) {
    VOSK_FIELDS(_toggle, Obj_Extension, Obj_Complete, Label_Name, Label_Progress, Label_Option, _slots);
    VOSK_METHODS(OnToggleChange);
}

// Rows are reused, so the texts, tiles and callback of the previous collection are replaced here.
// An ID that the table lacks leaves _tableData null, and the row then shows empty texts and no
// tiles. Without a scroll view the drag targets stay as they were.
void CompanionCollectionSlot::SetSlot(CompanionUI& window, int32_t tableID, ScrollView* scrollView,
                                      std::function<void()> actionToggle, bool isOpen) {
    _window = &window;
    _scrollView = scrollView;
    ActionToggle = std::move(actionToggle);
    _tableData = FindCollection(window.Family(), tableID);
    if (scrollView) {
        Object().GetOrAdd<DragScrollView>().SetTarget(scrollView);
        for (DragScrollView* drag : Object().GetAllInChildren<DragScrollView>()) drag->SetTarget(scrollView);
    }
    UpdateSlotInfo();
    std::string options;
    if (_tableData) {
        const std::vector<OptionInfo>& list = _tableData->OptionList;
        for (size_t i = 0; i < list.size(); ++i) {
            const OptionDiscription* description =
                OptionDiscriptionTable::GetPropertyFromOptionType(list[i].OptionType);
            if (!StringManager::IsShown(description)) continue;
            options += StringManager::GetOptionDiscription(description, list[i]);
            if (i + 1 != list.size()) options += '\n';
        }
    }
    Label_Option->SetText(options);
    _toggle->ResetSilently();
    _toggle->SetValue(isOpen);
    Obj_Extension->SetActive(isOpen);
}

void CompanionCollectionSlot::UpdateSlotInfo() {
    if (!_tableData || !_window) {
        Label_Name->SetText("");
        Label_Progress->SetText("");
        Obj_Complete->SetActive(false);
        for (const Ref<CompanionCardSlot>& tile : _slots) tile->SetActive(false);
        return;
    }
    const CompanionFamily& family = _window->Family();
    Label_Name->SetText(_tableData->Name);
    Obj_Complete->SetActive(IsComplete());
    const std::vector<int32_t>& members = _tableData->Members;
    // While the family's preview is open the tiles are set to icon only, otherwise they get their
    // button. The preview therefore has to be active before its rows are filled.
    const bool isPreviewOpen = family.collectionPreview().IsActive();
    int registered = 0;
    for (size_t i = 0; i < _slots.size(); ++i) {
        CompanionCardSlot& tile = *_slots[i];
        // A listed template that the table lacks hides its tile.
        const bool isShown = i < members.size() && family.row(members[i]) != nullptr;
        tile.SetActive(isShown);
        // Counted before the check for a hidden tile, so a registered member without a table row
        // still adds to the progress. With four members and three registered, one of them hidden,
        // the label reads (3/4).
        if (i < members.size() && IsRegistered(family, _tableData->ID, static_cast<int>(i))) ++registered;
        if (!isShown) continue;
        const bool isRegistered = IsRegistered(family, _tableData->ID, static_cast<int>(i));
        tile.SetSlotInfo(*_window, CompanionCardSlot::kCollectionSlot, members[i], isRegistered ? 1 : 0, false,
                         _scrollView, false);
        if (isPreviewOpen) {
            tile.SetIconOnly();
        } else {
            tile.SetButton();
        }
    }
    Label_Progress->SetText(Format("({0}/{1})", registered, members.size()));
}

void CompanionCollectionSlot::OnToggleChange() {
    Obj_Extension->SetActive(_toggle->Value());
    if (ActionToggle) ActionToggle();
}

bool CompanionCollectionSlot::IsComplete() const {
    return _tableData && _window && IsCollectionComplete(_window->Family(), _tableData->ID);
}

// The book.

void CompanionCollection::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Guide, Label_Progress, Label_ModelName, Label_OptionTitle, Label_ShowOption, Label_OptionNames,
                Label_OptionValues, Label_OptionFilter, Label_Page, Label_Empty, Toggle_Tab, ScrollView_List,
                Table_List, Res_Row, Obj_ModelAnchor, Obj_ModelPanel, Obj_OptionPanel, Obj_OptionList,
                Sprite_GradeFrame, Input_SearchName, Btn_AllOption, Btn_Prev, Btn_Next, Res_OptionEntry,
                Table_OptionList, ScrollView_OptionList);
    VOSK_METHODS(OnChangeCompleteTab, OnClick_ShowOption, OnSearchNameSubmit, OnClickSearchOptionType, HideOptionList,
                 OnClickNext, OnClickPrev);
}

void CompanionCollection::SetUp(CompanionUI& window) {
    _window = &window;
    const CompanionFamily& family = window.Family();
    Label_Guide->SetTextKey(family.collectionGuide);
    Label_OptionTitle->SetTextKey(family.collectionTotalsTitle);
    for (size_t tab = 0; tab < Toggle_Tab.size() && tab < std::size(kTabTexts); ++tab) {
        for (Label* label : Toggle_Tab[tab]->Object().GetAllInChildren<Label>()) label->SetTextKey(kTabTexts[tab]);
    }
    _optionEntries.Bind(Res_OptionEntry, Table_OptionList->Object());
    _pages.Bind(Btn_Prev, Btn_Next, [this] { ShowPage(); });
    Btn_AllOption->onClick.Set(this, [this] { SetOptionType(nullptr); });
    Obj_OptionList->SetActive(false);
    SetActive(false);
}

bool CompanionCollection::IsComplete(const CompanionCollectionData& row) const {
    return IsCollectionComplete(_window->Family(), row.ID);
}

// The body runs on the first call only, which Show makes before the rows are needed. It makes one
// row for each collection up to kRowsPerPage, so a family with three collections gets three rows,
// and _rows.size() is the page size from then on. The same pass gathers the bonuses for the filter
// list.
void CompanionCollection::CreateOnce() {
    if (std::exchange(isCreate, true)) return;
    const std::vector<const CompanionCollectionData*> rows = _window->Family().collections();
    for (const CompanionCollectionData* row : rows) {
        if (_rows.size() < kRowsPerPage) {
            _rows.emplace_back(&Instantiate(Res_Row, &Table_List->Object()));
            _rows.back()->SetActive(false);
        }
        for (const OptionInfo& option : row->OptionList) {
            const OptionDiscription* description = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
            if (StringManager::IsShown(description) && std::ranges::count(_allOption, description) == 0)
                _allOption.push_back(description);
        }
    }
    Btn_AllOption->Caption()->SetText(GetText("ItemAll"));
    for (const OptionDiscription* option : _allOption) {
        Button& entry = _optionEntries.Add();
        entry.Caption()->SetText(option->Name);
        entry.onClick.Set(this, [this, option] { SetOptionType(option); });
    }
    Table_OptionList->Reposition();
}

void CompanionCollection::Show() {
    SetActive(true);
    CreateOnce();
    HideOptionList();
    if (PopupItemSearchList::Instance && PopupItemSearchList::Instance->IsActive())
        PopupItemSearchList::Instance->Hide();
    UpdateOptionTotals();
    OnClick_MDCollectionSlot(nullptr);
    // The name and bonus filters are cleared before the tab is touched, because setting the toggle
    // can already run UpdateCollectionInfo.
    _searchID = -1;
    Input_SearchName->SetText("");
    Input_SearchName->SetPlaceholder(GetText(_window->Family().collectionSearchHint));
    _searchOption = eOption_None;
    Label_OptionFilter->SetText(GetText("Btn_InnerMsg_AllStats"));
    // NONE makes OnChangeCompleteTab see a change even if ALL was the current tab when the book
    // was last closed. If the toggle reports its change, the list is built during SetValue and
    // _completeType becomes ALL, so the call at the end is skipped; otherwise that call builds it.
    _completeType = NONE;
    Toggle_Tab[ALL]->ResetSilently();
    Toggle_Tab[ALL]->SetValue(true);
    // A toggle that was on already tells nobody.
    if (_completeType == NONE) OnChangeCompleteTab();
}

void CompanionCollection::Hide() {
    HideOptionList();
    SetActive(false);
}

// Called from Show only, so the totals stand as they were when the book was opened.
void CompanionCollection::UpdateOptionTotals() {
    const CompanionFamily& family = _window->Family();
    const auto [titles, values] = OptionTotalsText(
        [&](OptionTypeEnum type) { return (MyCharacterInfo::Instance.Get()->*family.collectionOption)(type); });
    Label_OptionNames->SetText(titles);
    Label_OptionValues->SetText(values);
    Label_Empty->SetActive(values.empty());
}

void CompanionCollection::OnChangeCompleteTab() {
    const int on = TabBar::On(Toggle_Tab, TabBar::Pick::kLastOn);
    // With no toggle on, or the current tab chosen again, the list and the page stay as they are.
    if (on == NONE || on == _completeType) return;
    _completeType = static_cast<CompleteType>(on);
    UpdateCollectionInfo();
}

// A collection has to pass every filter that is set: completion, bonus and name. The page goes
// back to 0 because the old one may lie past the end of a shorter list.
void CompanionCollection::UpdateCollectionInfo() {
    page = 0;
    _filterList.clear();
    for (const CompanionCollectionData* row : _window->Family().collections()) {
        const bool isComplete = IsComplete(*row);
        if (_completeType == InComplete && isComplete) continue;
        if (_completeType == Complete && !isComplete) continue;
        if (_searchOption != eOption_None &&
            std::ranges::none_of(row->OptionList, [&](const OptionInfo& o) { return o.OptionType == _searchOption; }))
            continue;
        if (_searchID > 0 && std::ranges::count(row->Members, _searchID) == 0) continue;
        _filterList.push_back(row);
    }
    // Completion is looked up once per row and kept beside it, so the comparison needs no further
    // lookups. Incomplete collections come first, then lower IDs: with 3 complete and 7 and 5
    // incomplete, the order is 5, 7, 3.
    std::vector<std::pair<bool, const CompanionCollectionData*>> keyed;
    for (const CompanionCollectionData* row : _filterList) keyed.emplace_back(IsComplete(*row), row);
    std::ranges::stable_sort(keyed, [](const auto& x, const auto& y) {
        return x.first != y.first ? !x.first : x.second->ID < y.second->ID;
    });
    for (size_t i = 0; i < keyed.size(); ++i) _filterList[i] = keyed[i].second;
    ShowPage();
    SetPageButtons();
}

// The page size is the number of rows made. With five rows, page 2 starts at index 10, so a
// filtered list of 12 fills two rows and hides three. An empty list hides them all.
void CompanionCollection::ShowPage() {
    const size_t first = _rows.size() * static_cast<size_t>(page);
    for (size_t i = 0; i < _rows.size(); ++i) {
        CompanionCollectionSlot& row = *_rows[i];
        const bool isShown = first + i < _filterList.size();
        row.SetActive(isShown);
        if (isShown) {
            row.SetSlot(
                *_window, _filterList[first + i]->ID, ScrollView_List, [this] { CollectionListReposition(); }, false);
        }
    }
    // Progress covers the family's whole table and ignores the filters. Three of eight complete
    // gives 37.50, and the zero check keeps an empty table from dividing by zero.
    const std::vector<const CompanionCollectionData*> rows = _window->Family().collections();
    const int total = static_cast<int>(rows.size());
    const int done = static_cast<int>(
        std::ranges::count_if(rows, [this](const CompanionCollectionData* row) { return IsComplete(*row); }));
    const double share = total == 0 ? 0 : static_cast<double>(done) / total * 100;
    Label_Progress->SetText(GetText(_window->Family().collectionProgress, fmt::format("{:.2f}", share), done, total));
    Label_Page->SetText(GetText("Label_Page", page + 1));
    CollectionListReposition();
    ScrollView_List->ResetPosition();
}

// These three calls pass the same page size that ShowPage uses, so the buttons and the slices
// agree.
void CompanionCollection::SetPageButtons() { _pages.ShowButtons(page, _rows.size(), _filterList.size()); }
void CompanionCollection::OnClickNext() { _pages.TurnNext(page, _rows.size(), _filterList.size()); }
void CompanionCollection::OnClickPrev() { _pages.TurnBack(page, _rows.size(), _filterList.size()); }

void CompanionCollection::CollectionListReposition() { Table_List->Reposition(); }

// The old model is destroyed first in every case, so at most one stands at the anchor. Without a
// slot, or with one that has no table row, the view falls back to the bonus totals and the grade 1
// frame; Show relies on this to clear the last visit.
void CompanionCollection::OnClick_MDCollectionSlot(CompanionCardSlot* slot) {
    if (_model) _model->Object().Destroy();
    _model = nullptr;
    const CompanionFamily& family = _window->Family();
    if (!slot || !slot->Row()) {
        Label_ModelName->SetText("");
        Sprite_GradeFrame->SetSpriteName(Format("Card_Grade_{0}", 1));
        Obj_OptionPanel->SetActive(true);
        Obj_ModelPanel->SetActive(false);
        activeOptionPanel = true;
        Label_ShowOption->SetTextKey(family.showModelText);
        return;
    }
    Obj_ModelPanel->SetActive(true);
    Obj_OptionPanel->SetActive(false);
    activeOptionPanel = false;
    Label_ShowOption->SetTextKey(family.showTotalsText);
    const CompanionTableData& row = *slot->Row();
    // An unregistered slot shows its doll or card as a black figure.
    _model = PlaceCompanionModel(family, row, Obj_ModelAnchor->Object(), slot->Count() >= 0);
    Label_ModelName->SetText(row.GetColorName());
    Sprite_GradeFrame->SetSpriteName(Format("Card_Grade_{0}", row.Grade));
}

// Swaps the two panels and keeps the model, so it is still there when its panel returns. The label
// names the panel that the next click brings. There is no model until a tile is tapped, hence the
// check before the animation.
void CompanionCollection::OnClick_ShowOption() {
    const CompanionFamily& family = _window->Family();
    activeOptionPanel = !activeOptionPanel;
    Obj_OptionPanel->SetActive(activeOptionPanel);
    Obj_ModelPanel->SetActive(!activeOptionPanel);
    Label_ShowOption->SetTextKey(activeOptionPanel ? family.showModelText : family.showTotalsText);
    if (!activeOptionPanel && _model) _model->PlayAnimation("idle");
}

void CompanionCollection::OnSearchNameSubmit() {
    if (PopupItemSearchList::Instance->IsActive()) return;
    PopupItemSearchList::Instance->Show(Input_SearchName->Text(),
                                        static_cast<PopupItemSearchList::Type>(_window->Family().nameSearch));
}

// Only an ID above 0 filters, so 0 clears the search just as -1 does. The tab and the bonus filter
// stay in force.
void CompanionCollection::SetSerchID(int32_t id, const std::string& name) {
    _searchID = id;
    Input_SearchName->SetText(name);
    UpdateCollectionInfo();
}

void CompanionCollection::OnClickSearchOptionType() { Obj_OptionList->SetActive(true); }

void CompanionCollection::HideOptionList() { Obj_OptionList->SetActive(false); }

// The filter keeps the type of the option, which UpdateCollectionInfo compares with each row's
// OptionList. The tab and the name search stay in force.
void CompanionCollection::SetOptionType(const OptionDiscription* option) {
    _searchOption = option ? option->OptionType : eOption_None;
    Label_OptionFilter->SetText(option ? option->Name : GetText("Btn_InnerMsg_AllStats"));
    HideOptionList();
    UpdateCollectionInfo();
}

}  // namespace vosk
