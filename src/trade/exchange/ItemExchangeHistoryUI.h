/*
 * Declares the exchange's history tab and its rows. The tab owns the row list and swaps the row
 * template to suit the kind of trade shown, while each row holds the item it displays.
 */
#pragma once

#include "items/data/ClientItemInfo.h"
#include "ui/shared/RowList.h"
#include "wire/Item_Exchange_SettlementInfo.h"

namespace vosk {

class ItemSlotUI;
class Label;
class ScrollView;
class TableLayout;
class Toggle;

/// One past purchase or sale.
class ExchangeHistorySlotUI : public Component {
    VOSK_COMPONENT(ExchangeHistorySlotUI, Component)

public:
    void SetBuy(const Item_Exchange_SettlementInfo& info, ScrollView* scrollView);
    void SetSell(const Item_Exchange_SettlementInfo& info, ScrollView* scrollView);

private:
    // Fills what purchases and sales have in common; SetBuy and SetSell both go through it.
    void SetCommon(const Item_Exchange_SettlementInfo& info, ScrollView* scrollView);

    Ref<ItemSlotUI> Item_SlotUI;
    Ref<Label> Label_ItemName, Label_Job, Label_Time, Label_SellPrie, Label_SettlementPrice;
    ItemPtr _item;
};

/// The history tab: the player's past purchases or past sales, as the server keeps them.
class ItemExchangeHistoryUI : public Component {
    VOSK_COMPONENT(ItemExchangeHistoryUI, Component)

public:
    static inline Ref<ItemExchangeHistoryUI> Instance;
    // The values index Toggle_Tab and Obj_IndexList and are sent to the server as the kind of
    // record, so their order is fixed.
    enum HistoryTab { kBuy, kSell };

    void OnCreate() override;
    void OnLateUpdate() override;
    void Show();
    void Hide() { SetActive(false); }
    void OnChangeTab();

    const RowList<ExchangeHistorySlotUI>& Rows() const { return _slotList; }

private:
    void Recv_S2C_Item_Exchange_SettlementList(uint8_t settlementType,
                                               const std::vector<Item_Exchange_SettlementInfo>& settlementList);

    // The tab last asked for, or -1 for none, which lets any tab be requested.
    int _selectTab = -1;
    // Set when rows have changed; the next late update lays them out and clears it.
    bool _isReposition = false;
    RowList<ExchangeHistorySlotUI> _slotList;

    std::vector<Ref<Toggle>> Toggle_Tab;
    std::vector<Ref<SceneObject>> Obj_IndexList;
    Ref<Label> SL_Tip, Label_Empty;
    Ref<TableLayout> Table_Slots;
    Ref<ScrollView> Scroll_View;
    Ref<ExchangeHistorySlotUI> Res_HistorySlotUI_Buy, Res_HistorySlotUI_Sell;
};

}  // namespace vosk
