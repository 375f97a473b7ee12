#pragma once

#include <vector>

#include "companions/follower/UICharacter.h"
#include "engine/scene/Component.h"
#include "items/data/OptionInfo.h"
#include "ui/shared/BookPages.h"
#include "ui/shared/RowList.h"

namespace vosk {

class Button;
class CompanionCardSlot;
class CompanionUI;
class InputField;
class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Toggle;
class Widget;
struct CompanionCollectionData;
struct CompanionFamily;
struct OptionDiscription;

/// One collection of the book or of the preview: its name, progress, bonuses and a tile for each listed doll or card.
class CompanionCollectionSlot : public Component {
    VOSK_COMPONENT(CompanionCollectionSlot, Component)

public:
    void SetSlot(CompanionUI& window, int32_t tableID, ScrollView* scrollView, std::function<void()> actionToggle,
                 bool isOpen);
    void UpdateSlotInfo();
    void OnToggleChange();
    /// False without a row.
    bool IsComplete() const;

    const CompanionCollectionData* Row() const { return _tableData; }
    const std::vector<Ref<CompanionCardSlot>>& Tiles() const { return _slots; }

private:
    Ref<Toggle> _toggle;
    Ref<Widget> Obj_Extension, Obj_Complete;
    Ref<Label> Label_Name, Label_Progress, Label_Option;
    std::vector<Ref<CompanionCardSlot>> _slots;

    CompanionUI* _window = nullptr;
    ScrollView* _scrollView = nullptr;
    const CompanionCollectionData* _tableData = nullptr;
    std::function<void()> ActionToggle;
};

/// The collection book of the doll window and of the card window: pages of five collections, filtered by completion,
/// bonus and name, with the bonuses of the complete ones and the model of a tapped tile. Which family it shows is
/// told by the window.
class CompanionCollection : public Component {
    VOSK_COMPONENT(CompanionCollection, Component)

public:
    enum CompleteType { NONE = -1, ALL, InComplete, Complete };

    void SetUp(CompanionUI& window);
    void Show();
    void Hide();

    void OnChangeCompleteTab();
    /// A tile of a row; null returns to the bonuses.
    void OnClick_MDCollectionSlot(CompanionCardSlot* slot);
    void OnClick_ShowOption();
    void OnSearchNameSubmit();
    /// -1 and an empty name clear the name search.
    void SetSerchID(int32_t id, const std::string& name);
    void OnClickSearchOptionType();
    /// Null for every bonus.
    void SetOptionType(const OptionDiscription* option);
    void HideOptionList();
    void OnClickNext();
    void OnClickPrev();
    void CollectionListReposition();

    int Page() const { return page; }
    int PageSize() const { return static_cast<int>(_rows.size()); }
    const std::vector<const CompanionCollectionData*>& FilterList() const { return _filterList; }
    CompleteType Completion() const { return _completeType; }
    const std::vector<const OptionDiscription*>& AllOptions() const { return _allOption; }
    UICharacter* Model() const { return _model.Get(); }
    bool IsOptionPanelShown() const { return activeOptionPanel; }
    const std::vector<Ref<CompanionCollectionSlot>>& Rows() const { return _rows; }

private:
    void CreateOnce();
    void UpdateOptionTotals();
    void UpdateCollectionInfo();
    void ShowPage();
    void SetPageButtons();
    bool IsComplete(const CompanionCollectionData& row) const;

    std::vector<const OptionDiscription*> _allOption;
    CompleteType _completeType = NONE;
    int32_t _searchID = -1;
    OptionTypeEnum _searchOption = eOption_None;

    Ref<Label> Label_Guide, Label_Progress, Label_ModelName, Label_OptionTitle, Label_ShowOption, Label_OptionNames,
        Label_OptionValues, Label_OptionFilter, Label_Page, Label_Empty;
    std::vector<Ref<Toggle>> Toggle_Tab;
    Ref<ScrollView> ScrollView_List;
    Ref<TableLayout> Table_List;
    Ref<CompanionCollectionSlot> Res_Row;
    Ref<Widget> Obj_ModelAnchor, Obj_ModelPanel, Obj_OptionPanel, Obj_OptionList;
    Ref<Sprite> Sprite_GradeFrame;
    Ref<InputField> Input_SearchName;
    Ref<Button> Btn_AllOption, Btn_Prev, Btn_Next;
    Ref<Button> Res_OptionEntry;
    Ref<TableLayout> Table_OptionList;
    Ref<ScrollView> ScrollView_OptionList;

    CompanionUI* _window = nullptr;
    std::vector<Ref<CompanionCollectionSlot>> _rows;
    RowList<Button> _optionEntries;
    BookPages _pages;
    Ref<UICharacter> _model;
    bool isCreate = false;
    bool activeOptionPanel = true;
    int page = 0;
    std::vector<const CompanionCollectionData*> _filterList;
};

}  // namespace vosk
