#pragma once

#include "items/data/ClientItemInfo.h"
#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class BagShelf;
class ItemSlotUI;
class Basket;
class CostView;
class ItemDetailSmall;
class KeypadPublic;
class Label;
class NPCAutoPurchaseSlotUI;
class NPCShopItemSlotUI;
class ScrollView;
struct NPCShopTableData;

/// Buys from a shop NPC. The server checks price and weight; the client does not.
class NPCShopUI : public WindowUI {
    VOSK_COMPONENT(NPCShopUI, WindowUI)

public:
    static inline Ref<NPCShopUI> Instance;

    void OnCreate() override;
    /// Opens the window or starts it afresh; the shop's list stays.
    void Show() override;
    void Hide() override;
    /// Prices come from the table alone, whatever the tax.
    void SetShopItemList(int64_t npcUID, int32_t npcTableID, int32_t castleTax);

    void UpdateInvenCount();
    void ShowItemDetailInfo(const ItemPtr& item);
    /// For the shop's and the bag's slots.
    static void ShowSlotDetail(ItemSlotUI& slot);
    /// Adds one piece of the line to the buy list.
    void OnClick_ShopItemListSlot(const NPCShopTableData& line);

    // For the automatic purchase panel.
    /// The lines of the shop's list, in their order.
    std::vector<const NPCShopTableData*> ShownLines() const;
    /// The open NPC's shop, 0 without one.
    int32_t ShopID() const { return _shopID; }
    int64_t NpcUID() const { return _npcUID; }
    Basket& BuyList();
    /// As a tap on the line's row of the list, when it is listed.
    void TapLine(int32_t lineID);
    /// The settings panel in place of the shop's list.
    void SetSettingMode(bool isOn);
    void ShowAutoPurchaseKeyPad(NPCAutoPurchaseSlotUI& row);

private:
    /// The selected entry's template when it stacks. When it does not, buys one more of it and gives null.
    const ItemTableData* SelectedStackOrAddOne();
    void Raise(int count);
    void FillUpTo(std::string_view limitName);
    int64_t TotalPrice() const;
    void UpdateTotalPriceLabel();

    void OnCloseButtonClick() { Hide(); }
    void BuyItemPlus10() { Raise(10); }
    void BuyItemPlus100() { Raise(100); }
    void BuyItemPlus49() { FillUpTo("WeightPenalty_Recovery"); }
    void BuyItemPlus84() { FillUpTo("WeightPenalty_Action"); }
    void OnClickKeyPad();
    void OnClick_BuyAll();
    void OnClick_AutoBuy();
    void OnClick_Btn_AutoSettingList();

    void Send_C2S_NPCShop_Buy();
    void Recv_S2C_NPCShop_Buy(int16_t result, int64_t gold, const std::vector<ItemInfo>& itemInfo);

    int64_t _npcUID = -1;
    int32_t _shopID = 0;
    /// What the shop's first line is paid with; 0 while there is none.
    int32_t _costItemTID = 0;
    RowList<NPCShopItemSlotUI> _shopList;

    Ref<ScrollView> _shopScrollView;
    Ref<SceneObject> _shopTable, Obj_AutoBuy, Obj_GuildShopTip, Obj_ShopList, Obj_AutoSetting;
    Ref<NPCShopItemSlotUI> Res_ShopSlot;
    Ref<Label> Label_ShopTitle;
    Ref<Basket> _buyList;
    Ref<CostView> _totalPrice;
    Ref<BagShelf> _bag;
    Ref<KeypadPublic> _keyPadUI;
    Ref<ItemDetailSmall> _itemDetailSmall;
};

}  // namespace vosk
