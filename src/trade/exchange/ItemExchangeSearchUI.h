#pragma once

#include <map>

#include "items/data/ItemEnums.h"
#include "trade/exchange/ItemExchangeSlotUI.h"
#include "ui/shared/RowList.h"

namespace vosk {

class Button;
class InputField;
class ItmeNameSerachListUI;
class Label;
class Sprite;
class TableLayout;
class Toggle;
class Widget;
struct ItemExchangeSubTabTableData;

/// The search tab: a main and a sub category, each sub category one item sub type, or an item picked by name. Every
/// listing of the sub type is asked for, kept a second, and shown as item families, then the enchant levels of an
/// equipment family, then single listings to buy.
class ItemExchangeSearchUI : public Component {
    VOSK_COMPONENT(ItemExchangeSearchUI, Component)

public:
    static constexpr double UPDATE_TIME = 1.0;

    struct ExchangeItemInfoList {
        double updateTime = 0;
        std::vector<ExchangeItemInfo> _exchangeItemInfoList;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    /// Resets the tab; the cache stays.
    void Show();
    /// Forgets the cache and hides the tab.
    void Hide();
    /// Browses one template of that sub type.
    void SearchFromName(int32_t itemTableID_Start, ItemSubTypeEnum subType);

    void OnClickMainTab(Component& tab);
    void OnClickSubTab(Component& tab);
    void OnClickReflesh();
    void OnClickReset();
    void OnClickCostSort();
    void OnSearchNameSubmit();

    /// The order in which a sub type's listings are shown: template, then attribute enchant downwards, then unit price.
    static bool ListingOrder(const ExchangeItemInfo& x, const ExchangeItemInfo& y);

    const RowList<ItemExchangeSlotUI>& Rows() const { return _slotList; }
    const std::map<int, ExchangeItemInfoList>& Cache() const { return _subTypeItemList; }
    int NowItemSubType() const { return nowItemSubType; }
    /// Shows these listings as rows to buy, as a family's Select does.
    void UpdateSlotList(const std::vector<ExchangeItemInfo>& list);

private:
    void Send_Exchange_ListInfo();
    void UpdateTableIdList();
    void UpdateEnchantList(const std::vector<ExchangeItemInfo>& list);
    void AddGroupRow(const std::vector<ExchangeItemInfo>& list, int selectType);
    void ClearRows();
    void ShowHeaders(bool isListing);
    void CloseSubTabs();
    void Buy(ItemExchangeSlotUI& row);
    void Recv_S2C_Item_Exchange_ListInfo(const std::vector<ExchangeItemInfo>& itemList, bool isLastList);
    void Recv_S2C_Item_Exchange_Buy(int16_t result, int64_t exchangeUID);

    std::map<int, ExchangeItemInfoList> _subTypeItemList;
    int _mainTab = -1, _subTab = -1, _nowMainTab = -1;
    int nowItemSubType = -1;
    /// The sub type whose list was last asked for: its pages are filed under it.
    int _askedSubType = -1;
    int32_t searchTableID = 0;
    bool costDeSort = false;
    bool _isReposition_SlotList = false;
    /// The sub-tab rows behind the sub-tab buttons.
    std::vector<const ItemExchangeSubTabTableData*> _subTabRows;
    RowList<ItemExchangeSlotUI> _slotList;
    ListingRowsInView _inView;
    Vec2 _followedOffset{0};

    std::vector<Ref<Toggle>> Toggles_MainTab;
    std::vector<Ref<Label>> Label_MainTab;
    std::vector<Ref<Button>> Toggles_SubTab;
    std::vector<Ref<Label>> Label_SubTab;
    std::vector<Ref<Widget>> Obj_Selected;
    std::vector<Ref<SceneObject>> Obj_IndexSub;
    Ref<SceneObject> Obj_SubTab;
    Ref<Label> Label_Keyward;
    Ref<ScrollView> ScrollView_ItemExchangeSlot;
    Ref<TableLayout> Table_ItemExchangeSlot;
    Ref<ItemExchangeSlotUI> Res_ItemExchangeSlotA, Res_ItemExchangeSlotB;
    Ref<SceneObject> SL_Empty;
    Ref<InputField> Input_SearchItemName;
    Ref<Widget> Sprite_CostArrow;
    Ref<ItmeNameSerachListUI> ui_ItemNameSearchList;
};

}  // namespace vosk
