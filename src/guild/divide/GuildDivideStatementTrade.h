/*
 * Declares a page that turns the server's history reply into rows, holding both the records and
 * the rows for reading from outside.
 */
#pragma once

#include "guild/divide/GuildExchangeSlot.h"
#include "ui/shared/RowList.h"
#include "wire/GuildItemExchangeHistoryInfo.h"

namespace vosk {

class Label;
class ScrollView;
class TableLayout;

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
    const RowList<GuildExchangeSlot>& Rows() const { return _slotList; }

private:
    void Recv_S2C_GuildItem_Exchange_History(std::vector<GuildItemExchangeHistoryInfo> historyList);

    Ref<Label> SL_ItemName, SL_CalculatePrice, SL_Statement, Label_Tips;
    // The template from which the list makes its rows; OnCreate binds it before any row is added.
    Ref<GuildExchangeSlot> Res_SlotStatementTrade;
    Ref<TableLayout> Table_ItemList;
    Ref<ScrollView> ScrollView_ItemList;
    RowList<GuildExchangeSlot> _slotList;
    // Replaced whole by each reply and kept in the order received.
    std::vector<GuildItemExchangeHistoryInfo> _itemList;
};

}  // namespace vosk
