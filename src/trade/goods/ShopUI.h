#pragma once

#include <map>

#include "engine/scene/Event.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class Label;
class ScrollView;
class ShopSlot;
class Toggle;
struct ShopItemData;
struct ShopSubTapTableData;
struct ShopBuyCountInfo;

/// The goods shop: goods for rubies, mileage, gold, honour coins or red diamonds, and the real-money goods with their
/// local prices. Prices, stock and limits are the server's; the window keeps only the buy counts it last sent.
class ShopUI : public WindowUI {
    VOSK_COMPONENT(ShopUI, WindowUI)

public:
    static inline Ref<ShopUI> Instance;

    void OnCreate() override;
    void OnUpdate() override;
    /// Opens on the first main tab.
    void Show() override;
    /// Opens on a main tab, counted from 1, and the sub tab whose row has that id; a main tab of 0 or less is `Show`.
    void ShowContents(int mainTab, int subTab);
    void Hide() override;

    int GetShopBuyItemCount(int32_t shopItemID) const;
    /// The object of the first slot that shows this row of the shop, or null.
    SceneObject* FindSlotFromShopID(int32_t shopID) const;
    /// Switches to the real-money tab.
    void ShowCashShop();
    /// Runs the one clock of the slots' sale countdowns, while the window shows and one of them counts.
    void CountDownSales();

    int64_t _mileage = 0;
    /// Run after each mileage update; a window adds its handler with itself as the owner.
    Event _actionUpdateMileageInfo;

private:
    void OpenOn(int mainTab, int subTabID);
    void ShowMainTab(int tab);
    void ShowSubTab(int index);
    void LayOutSubTabs();
    void BuildSlotLists(bool recommendFill);
    void UpdateBuyCounts();

    void OnChangeMainTab() { _mainTabs.OnChange(); }
    void OnChangeSubTab() { _subTabs.OnChange(); }
    void OnClick_PercentageNotice();
    void OnClick_Mail();
    void OnClick_Close() { Hide(); }

    void Recv_S2C_MileageInfo(int64_t mileage);
    void Recv_S2C_Shop_BuyItem(int16_t result, int32_t itemID);
    void Recv_S2C_ServerwDay(int32_t wDay);
    void Recv_S2C_Shop_ItemBuyCount(const std::vector<ShopBuyCountInfo>& buyCountList);

    /// Counted from 1; -1 for none.
    int _mainTabNum = -1;
    std::vector<const ShopSubTapTableData*> _subList;
    /// Into `_subList`; -1 for none.
    int _subTabNum = -1;
    /// The sub tab row to select at the next sub-tab layout; -1 for none.
    int _subTabOpenID = -1;
    std::map<int32_t, int32_t> _shopBuyItemCount;
    /// The game time of the countdowns' next tick, while one counts.
    std::optional<double> _nextSaleTick;

    TabBar _mainTabs, _subTabs;
    std::vector<Ref<Toggle>> Toggle_MainTab, Toggle_SubTab;
    std::vector<Ref<ShopSlot>> ShopSlot_Recommend;
    std::vector<Ref<ShopSlot>> SlotList;
    Ref<ShopSlot> Res_ShopSlot;
    Ref<SceneObject> Obj_SubTab, Obj_Recommend, Grid_ItemList;
    Ref<ScrollView> ScrollView_ItemList;
    Ref<Label> Label_Mileage;
};

}  // namespace vosk
