#pragma once

#include "items/data/ClientItemInfo.h"
#include "ui/shared/RowList.h"
#include "wire/GuildItemExchangeHistoryInfo.h"

namespace vosk {

class ItemSlotUI;
class Label;
class ScrollView;
class TableLayout;

/// One finished guild listing: bought, or withdrawn by its seller.
class SlotGuildDivideStatementTrade : public Component {
    VOSK_COMPONENT(SlotGuildDivideStatementTrade, Component)

public:
    void SetSlot(const GuildItemExchangeHistoryInfo& info, ScrollView* scrollView);

private:
    Ref<ItemSlotUI> Item_SlotUI;
    Ref<Label> Label_ItemName, Label_Class, Label_RegisterName, Label_Buyername, Label_SellEndTimer, Label_SellPrice;
    ItemPtr item;
};

/// The trade statement sub-tab: the guild's listings that were bought or withdrawn, as the server lists them.
class GuildDivideStatementTrade : public Component {
    VOSK_COMPONENT(GuildDivideStatementTrade, Component)

public:
    static inline Ref<GuildDivideStatementTrade> Instance;

    void OnCreate() override;
    void OnStart() override;
    void Show();
    void Hide();

    const std::vector<GuildItemExchangeHistoryInfo>& Records() const { return _itemList; }
    const RowList<SlotGuildDivideStatementTrade>& Rows() const { return _slotList; }

private:
    void Recv_S2C_GuildItem_Exchange_History(std::vector<GuildItemExchangeHistoryInfo> historyList);

    Ref<Label> SL_ItemName, SL_CalculatePrice, SL_Statement, Label_Tips;
    Ref<SlotGuildDivideStatementTrade> Res_SlotStatementTrade;
    Ref<TableLayout> Table_ItemList;
    Ref<ScrollView> ScrollView_ItemList;
    RowList<SlotGuildDivideStatementTrade> _slotList;
    std::vector<GuildItemExchangeHistoryInfo> _itemList;
};

}  // namespace vosk
