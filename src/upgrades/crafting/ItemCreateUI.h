#pragma once

#include "ui/shared/RowList.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class Button;
class ClientItemInfo;
class InputField;
class ItemSlotUI;
class KeypadPublic;
class Label;
class ScrollView;
class Slider;
class Sprite;
class TableLayout;
class Toggle;
struct ItemCreateMaterialItem;
struct ItemCreateSubTabTableData;
struct ItemCreateTableData;
struct ItemInfo;
struct ItemTableData;

/// One sub tab of the crafting window.
class ItemCreateSubTabUI : public Component {
    VOSK_COMPONENT(ItemCreateSubTabUI, Component)

public:
    void SetTab(const ItemCreateSubTabTableData& row);
    const ItemCreateSubTabTableData* _tableData = nullptr;
    Ref<Toggle> _toggle;

private:
    Ref<Label> Label_Normal, Label_Select;
};

/// One recipe of the list: its product, its name and who may use it.
class ItemCreateListSlotUI : public Component {
    VOSK_COMPONENT(ItemCreateListSlotUI, Component)

public:
    void SetSlot(const ItemCreateTableData& tableData, ScrollView* scrollView);
    void OnClick_ThisSlot();
    static void OnClick_DetailInfo(ItemSlotUI& slot);

    const ItemCreateTableData* _tableData = nullptr;
    const ItemTableData* _itemTableData = nullptr;
    std::shared_ptr<ClientItemInfo> _item;
    Ref<Toggle> Toggle_Slot;
    Ref<ItemSlotUI> ItemSlot;

private:
    Ref<Label> Label_ItemName, Label_Job;
};

/// One material of the chosen recipe, with what the player has of the chosen alternative.
class ItemCreateMaterialSlotUI : public Component {
    VOSK_COMPONENT(ItemCreateMaterialSlotUI, Component)

public:
    void SetSlot(const ItemCreateMaterialItem& materialItem, int32_t createCount, ScrollView* scrollView,
                 uint8_t srcIdx);
    void UpdateInfo(int32_t count);
    void OnClick_ReplaceItem();
    void ReplaceMaterialItem(uint8_t srcIdx);
    void OnClickItemDetail();

    const ItemCreateMaterialItem* TableData = nullptr;
    std::shared_ptr<ClientItemInfo> _item;
    uint8_t _srcIdx = 0;
    int64_t itemHaveCount = 0;
    int64_t materialCount = 0;
    bool IsMaterialHave = false;

private:
    void Draw(int32_t count);

    Ref<Sprite> Sprite_ItemBg, Sprite_ItemIcon;
    Ref<Label> Label_ItemName, Label_ItemCount;
    Ref<SceneObject> Btn_ReplaceItem;
};

/// The crafting window: recipes by main and sub tab or by product name, the chosen recipe with its materials, and
/// the amount to craft. The hammer scene sends the request; the result window shows the reply.
class ItemCreateUI : public WindowUI {
    VOSK_COMPONENT(ItemCreateUI, WindowUI)

public:
    static inline Ref<ItemCreateUI> Instance;
    /// What a long press on a slot of the recipe opens.
    static void ShowSlotDetail(ItemSlotUI& slot);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Show() override;
    void Hide() override;
    void OnClick_Btn_Close() { Hide(); }

    void SelectCreateItem(ItemCreateListSlotUI* slot);
    /// The product chosen in the name search.
    void SetSerchID(int32_t id, const std::string& text);
    /// Called by the hammer scene when its bar is full.
    void Send_ItemCreate();
    void OnClick_CreateItemCancel();
    void SetVisible_Obj_SelectItemInfo(bool visible);

    void OnChange_MainTab() { _mainTabs.OnChange(); }
    void OnChange_SubTab() { _subTabBar.OnChange(); }
    void OnChangeSlider();
    void OnClickNumberPad();
    void OnClickCountMax();
    void OnClickCountMaxOfNumPad();
    void SetItemCount(int32_t count);
    void OnClick_CreateItem();
    void OnClick_ItemCreateFailRewardInfo();
    void OnSubmitSearch();
    void OnClick_ItemDetail();

    void Recv_S2C_Item_Create(int32_t tableID, const std::vector<int16_t>& createResult);
    void Recv_S2C_Item_Create_LimitCreateCount(int32_t tableID, int32_t createCount);

    int _mainTab = -1, _subTab = -1;
    const ItemCreateTableData* _currentCreateItemData = nullptr;
    ItemCreateListSlotUI* _currentSlot = nullptr;
    int32_t _createCount = 1;
    int32_t _createMaxCount = 30;
    int32_t _limitCreateItemCount = 0;
    /// A craft request is under way.
    bool isItemCreate = false;
    /// One result per craft of the last reply.
    std::vector<int16_t> _itemCreateResults;

    const RowList<ItemCreateListSlotUI>& Recipes() const { return _itemList; }
    const RowList<ItemCreateMaterialSlotUI>& Materials() const { return _materialItemList; }

private:
    void ShowMainTab(int tab);
    void ShowSubTab(int tab);
    void UpdateCreateItemInfo(bool rebuildMaterials);
    void SetUISliderCount(int32_t max);
    void RefreshMaterials();
    /// The amount that the materials allow, from 1 to the maximum.
    int32_t MaxAffordable() const;
    void ShowCount();
    void ClearList();
    void WatchConnection();

    TabBar _mainTabs, _subTabBar;
    std::vector<Ref<Toggle>> Toggle_MainTab;
    std::vector<Ref<ItemCreateSubTabUI>> SubTabs;
    RowList<ItemCreateListSlotUI> _itemList;
    RowList<ItemCreateMaterialSlotUI> _materialItemList;
    bool _repositionTable = false, _isReposition_MaterialList = false;

    Ref<KeypadPublic> _keyPad;
    Ref<SceneObject> Obj_KeyPad, Obj_SelectItemInfo;
    Ref<ScrollView> ScrollView_ItemList, ScrollView_Material;
    Ref<TableLayout> Table_ItemList, Table_Material;
    Ref<ItemCreateListSlotUI> Res_ItemCreateListSlotUI;
    Ref<ItemCreateMaterialSlotUI> Res_ItemCreateMaterialSlotUI;
    Ref<Label> SL_FailTip, Label_Guide, Label_NoneSearchResult, Label_SearchResult, Label_Count, Label_MinCount,
        Label_MaxCount, Label_Period, Label_Level, Label_Limit, Label_ItemName, Label_ItemCount;
    Ref<Sprite> Sprite_ItemBg, Sprite_ItemIcon;
    Ref<Slider> Slider_Count;
    Ref<InputField> Input_Search;
    Ref<SceneObject> Btn_CreateItem, Obj_StartEffect;
};

}  // namespace vosk
