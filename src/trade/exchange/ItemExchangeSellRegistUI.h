#pragma once

#include "trade/exchange/ItemExchangeSlotUI.h"
#include "ui/shared/RowList.h"

namespace vosk {

class BagShelf;
class Button;
class ItemSlotUI;
class Label;
class ScrollView;
class TableLayout;

/// The sell tab: the bag's tradable items, one of which is registered through the registration window, and the
/// player's own listings, at most 30, each withdrawn with its cancel button.
class ItemExchangeSellRegistUI : public Component {
    VOSK_COMPONENT(ItemExchangeSellRegistUI, Component)

public:
    static inline Ref<ItemExchangeSellRegistUI> Instance;

    // What the bag's slots do on the sale page.
    static void OnChangeToggle_ItemExchangeSellInvenItem(ItemSlotUI& slot);
    static void OnClick_ItemExchangeSellInvenItem(ItemSlotUI& slot);
    /// Whether the shelf shows an item: tradable and not worn.
    static bool IsSellable(const ClientItemInfo& item);
    /// What a listing brings once sold, as the sell tab counts it: the price less the fee of the siege tax and the base
    /// percent, each step in single precision.
    static float ExpectedProceeds(int64_t price, uint8_t siegeTax);

    void OnCreate() override;
    void OnLateUpdate() override;
    /// Called when the market window is made, so that the tab's replies are heard before it is ever shown.
    void AwakeAddpackets();
    void AwakeInstance();
    void Show();
    void Hide();

    bool IsMaxRegist() const;
    void SetSellRegistEnable(bool isEnabled);
    void Send_C2S_Item_Exchange_SellList();
    void OnClickExchageSellRegist();

    const RowList<ItemExchangeSlotUI>& Rows() const { return _sellItemList; }
    BagShelf& Bag() const;

private:
    void ShowTotals();
    void Recv_S2C_Item_Exchange_SellList(int64_t chrUID, const std::vector<ExchangeItemInfo>& itemList);
    void Recv_S2C_Item_Exchange_SellRegistCancel(int16_t result, int64_t chrUID, int64_t exchangeUID);

    bool _isAwake = false;
    bool _isReposition_SellItemList = false;
    RowList<ItemExchangeSlotUI> _sellItemList;
    ListingRowsInView _inView;
    Vec2 _followedOffset{0};

    Ref<BagShelf> _bag;
    Ref<Button> Button_SellRegist;
    Ref<Label> Label_RegistTotal, Label_SettlementPrice, Label_Tax01;
    Ref<SceneObject> SL_DontHaveSellRegistItem;
    Ref<ScrollView> ScrollView_SellItem;
    Ref<TableLayout> Table_SellItem;
    Ref<ItemExchangeSlotUI> Res_ItemExchangeSellSlot;
};

}  // namespace vosk
