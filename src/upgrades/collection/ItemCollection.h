#pragma once

#include <unordered_map>

#include "engine/scene/Component.h"
#include "items/data/OptionInfo.h"
#include "ui/shared/BookPages.h"

namespace vosk {

class Button;
class InputField;
class ItemCollectionSearchList;
class ItemCollectionSlotUI;
class ItemSlotUI;
class Label;
class ProgressBar;
class ScrollView;
class TableLayout;
class Toggle;
struct ItemCollectionTableData;
struct OptionDiscription;

/// The book of item collections: pages of collections of one tab, filtered by completion, option and item, with the
/// item panel of the selected slot. It knows which slots each item template can fill.
class ItemCollection : public Component {
    VOSK_COMPONENT(ItemCollection, Component)

public:
    enum CompleteType { NONE = -1, ALL, InComplete, Complete };

    struct CollectionItemIDList {
        int32_t TableID;
        int32_t SlotNum;
        /// The collection's `MainTapID`.
        int32_t GroupID;
    };

    static inline Ref<ItemCollection> Instance;

    void OnCreate() override;

    /// `isInit` returns to every collection of the tab, with no search and no option filter.
    void Show(bool isInit);
    void SetSerchID(int32_t id, const std::string& text);
    void SetOptionType(const OptionDiscription* option);
    /// Draws the page again, after the inventory has changed.
    void UpdatePage();
    /// The book filtered to one collection.
    void ShowShortCut(int32_t tableID);
    /// Rebuilds the list from the filters, or shows only `tableID`; back to the first page.
    void UpdateCollectionInfo(int32_t tableID = -1);
    void UpdateItemInfo();
    void UpdateCollectionOptionLabel();

    // The layout's handlers.
    void OnChangeCompleteTab();
    void OnClick_Filter_Reset() { Show(true); }
    void OnSearchNameSubmit();
    void OnClickSearchOptionType();
    void HidePopupOption();
    void OnClickNext();
    void OnClickPrev();
    void OnClickRegistration();
    void OnClickSubstitue();
    void OnClickExchange();
    void OnClickItemClose();

    /// Builds the index and the option filter, once.
    void LateInitCreate();
    /// Lights the tabs on which an owned item can be registered. `changedTIDs` that no slot takes change nothing;
    /// without any it always looks.
    void EqualItemCheckInInven(const std::vector<int32_t>& changedTIDs = {}) const;

    /// The row widget that shows the collection on this page, or null.
    ItemCollectionSlotUI* FindShownRow(int32_t tableID) const;
    int PageSize() const { return static_cast<int>(_itemCollectionList.size()); }
    int Page() const { return page; }
    const std::vector<const ItemCollectionTableData*>& FilterList() const { return _filterList; }

    /// By item template, for every row, active or not.
    std::unordered_map<int32_t, std::vector<CollectionItemIDList>> tempDic;
    /// The options that the book can be filtered by.
    std::vector<const OptionDiscription*> _allOption;

    CompleteType _completeType = NONE;
    int32_t _searchID = -1;
    OptionTypeEnum _searchOption = eOption_None;

    std::vector<Ref<Toggle>> Toggle_Tab;
    Ref<InputField> Input_SearchName;
    Ref<ItemCollectionSearchList> ui_PopupOption;
    Ref<Label> Label_OptionFilter, Label_Page, Label_Empty;
    Ref<Button> Btn_Prev, Btn_Next;
    Ref<ScrollView> ScrollView_List;
    Ref<TableLayout> Table_List;
    std::vector<Ref<ItemCollectionSlotUI>> _itemCollectionList;

    // The option panel.
    Ref<SceneObject> Obj_OptionPanel;
    Ref<Label> Label_OptionTitles, Label_OptionValues, Label_NoOption, Label_TabProgressTitle, Label_TabCount,
        Label_TabPercent, Label_TotalCount, Label_TotalPercent;
    Ref<ProgressBar> Bar_Tab, Bar_Total;

    // The item panel.
    Ref<SceneObject> Obj_ItemPanel;
    Ref<ItemSlotUI> _itemSlot;
    Ref<Label> Label_ItemName, Label_ItemType, Label_ItemClass, Label_ItemOptionTitles, Label_ItemOptionValues,
        Label_DeleteGuide, Label_CompleteItem;
    Ref<Button> Btn_Exchange, Btn_Substitute, Btn_Register;
    Ref<SceneObject> Sprite_SubstituteRedDot;

private:
    void UpdateSearchFilter();
    /// The collections with a slot that an owned item can fill first, then the incomplete ones, then by id.
    void Sort();
    void SetPageButtons();

    std::vector<const ItemCollectionTableData*> _filterList;
    BookPages _pages;
    int page = 0;
    bool isCreate = false;
};

}  // namespace vosk
