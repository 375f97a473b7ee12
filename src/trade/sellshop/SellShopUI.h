#pragma once

#include "items/data/ClientItemInfo.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class BagShelf;
class Button;
class Basket;
class CostView;
class ItemDetailSmall;
class ItemSlotUI;
class KeypadPublic;
struct SellItemInfo;

/// Sells bag items to a buying NPC for gold. The server decides what sells; the bag only greys out what cannot.
class SellShopUI : public WindowUI {
    VOSK_COMPONENT(SellShopUI, WindowUI)

public:
    static inline Ref<SellShopUI> Instance;

    void OnCreate() override;
    /// Opens the window for this NPC, with an empty sell list.
    void Show(int64_t npcUID);
    using WindowUI::Show;
    void Hide() override;

    // What the bag's slots do in the shop.
    static void OnChangeToggle_SellShopInvenItem(ItemSlotUI& slot);
    static void OnClick_SellShopInvenItem(ItemSlotUI& slot);
    static void ShowSlotDetail(ItemSlotUI& slot);
    /// Not worn, not locked, and worth some gold.
    static bool IsSellable(const ClientItemInfo& item);

    void ShowItemDetailInfo(const ItemPtr& item);
    /// Puts the slot's item into the sell list, or takes it back out.
    void OnClick_ItemInvenSlot(ItemSlotUI& slot);
    void UpdateInvenCount();
    bool IsInSellList(int64_t itemUID) const;
    int64_t TotalPrice() const;

private:
    /// The first selected bag slot that shows an item, or null.
    ItemSlotUI* SelectedBagSlot() const;
    /// A selected bag item goes into the list with `count` pieces, 0 being the whole stack.
    void SellItemShortCut(int64_t count);
    void RaiseBy(int64_t count);
    void OnBasketChanged();
    void UpdateTotalPriceLabel();
    void ReleaseBagSlots();
    std::vector<SellItemInfo> Lines() const;

    void OnCloseButtonClick() { Hide(); }
    void SellItemCountPlus10() { RaiseBy(10); }
    void SellItemCountPlus100() { RaiseBy(100); }
    void SellItemCountMax();
    void OnClickKeyPad();
    void OnClick_BtnReset();
    void OnClick_Btn_SellAll();
    void Send_C2S_Item_Sell();
    void Recv_S2C_Item_Sell(uint8_t result, const std::vector<SellItemInfo>& sellIteminfo, int64_t gold);

    int64_t _npcUID = -1;
    Ref<BagShelf> _bag;
    Ref<Basket> _sellList;
    Ref<CostView> _totalPrice;
    Ref<Button> Btn_Reset, Btn_SellAll;
    Ref<KeypadPublic> _keyPadUI;
    Ref<ItemDetailSmall> _itemDetailSmall;
};

}  // namespace vosk
