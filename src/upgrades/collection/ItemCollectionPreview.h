#pragma once

#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class Animation;
class Button;
class ItemCollectionSlotUI;
class Label;
class ScrollView;
class TableLayout;

/// Every collection that takes an item, opened from the item's details.
class ItemCollectionPreview : public WindowUI {
    VOSK_COMPONENT(ItemCollectionPreview, WindowUI)

public:
    static inline Ref<ItemCollectionPreview> Instance;

    void OnCreate() override;
    using WindowUI::Show;
    /// `tableIDs` are the item's enchant chain, the item itself first.
    void Show(const std::vector<int32_t>& tableIDs);
    void OnClickClose() { Hide(); }

    std::vector<int32_t> _tableListID;
    RowList<ItemCollectionSlotUI> _slotList;
    Ref<ItemCollectionSlotUI> Res_Slot;
    Ref<ScrollView> ScrollView_List;
    Ref<TableLayout> Table_List;
    Ref<Label> Label_Tip, Label_Count;
};

/// The banner of a completed collection.
class ItemCollectionCompleteUI : public Component {
    VOSK_COMPONENT(ItemCollectionCompleteUI, Component)

public:
    static inline Ref<ItemCollectionCompleteUI> Insatance;

    void OnCreate() override;
    void AddCompleteCollection(int32_t collectionID);
    void Hide();

    int32_t _collectionID = -1;
    Ref<Label> Label_Name, Label_Option;
    Ref<Animation> _animation;

private:
    Routine ShowRoutine();
};

/// The option filter of the book.
class ItemCollectionSearchList : public WindowUI {
    VOSK_COMPONENT(ItemCollectionSearchList, WindowUI)

public:
    void OnCreate() override;
    void Show() override;

    RowList<Button> _entries;
    Ref<Button> Res_Entry, Btn_AllOption;
    Ref<TableLayout> Table_Entries;
    Ref<ScrollView> ScrollView_Entries;
};

}  // namespace vosk
