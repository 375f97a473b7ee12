#pragma once

#include "items/data/ClientItemInfo.h"
#include "ui/shared/RowList.h"
#include "wire/UnSettlementItemInfo.h"

namespace vosk {

class ItemSlotUI;
class Label;
class ScrollView;
class TableLayout;
class Widget;

/// One sold listing whose rubies wait to be collected.
class ExchangeSettlementSlotUI : public Component {
    VOSK_COMPONENT(ExchangeSettlementSlotUI, Component)

public:
    void SetSlot(const UnSettlementItemInfo& info, ScrollView* scrollView);
    const UnSettlementItemInfo& Info() const { return _info; }

private:
    Ref<Label> Label_ItemName, Label_SellPrice, Label_SettlementPrice, Label_SellTime, Label_PossibleJob, Label_TaxRate;
    Ref<ItemSlotUI> Item_SlotUI;
    Ref<Widget> Sprite_RedDot;
    UnSettlementItemInfo _info;
    ItemPtr _item;
    uint8_t _totalTaxRate = 0;
};

/// The settlement tab: the player's sold listings whose rubies are not collected yet, collected all at once. The list
/// and the sale notice keep the market's settlement dot, and the HUD's, lit while anything waits.
class ItemExchangeSettlementUI : public Component {
    VOSK_COMPONENT(ItemExchangeSettlementUI, Component)

public:
    static inline Ref<ItemExchangeSettlementUI> Instance;

    void OnCreate() override;
    void OnLateUpdate() override;
    void AwakeAddpackets();
    /// Asks the unsettled list, through the wait queue or at once.
    void Send_C2S_Item_Exchange_Settlement(bool isWaitSend);
    void Show();
    void Hide();
    void OnClick_Btn_SettlementGetAll();

    const RowList<ExchangeSettlementSlotUI>& Rows() const { return _slotList; }

private:
    void ShowDot(bool isLit);
    void Recv_S2C_Item_Exchange_UnSettlementList(const std::vector<UnSettlementItemInfo>& settlementList);
    void Recv_S2C_Item_Exchange_UnSettlementGetAll(int64_t chrUID, int64_t getRubyCount);
    void Recv_S2C_Item_Exchange_Sell_Completed_Noti();

    bool _isAwake = false;
    /// Sales whose rubies wait, shown or not: a row is only drawn for a template the game knows.
    size_t _waitingCount = 0;
    bool _isReposition_SlotList = false;
    RowList<ExchangeSettlementSlotUI> _slotList;

    Ref<Label> Label_SettlementTotalCount, Label_SettlementTotalPrice;
    Ref<SceneObject> SL_SellItemDontHave;
    Ref<ScrollView> ScrollView_Settlement;
    Ref<TableLayout> Table_Settlement;
    Ref<ExchangeSettlementSlotUI> Res_ItemExchangeSlot;
};

}  // namespace vosk
