/*
 * Shows the guild's trade history as one list of rows. Each Show asks the server again, and the
 * earlier rows stay until the reply replaces them all. The records are kept next to the rows built
 * from them.
 */
#include "guild/divide/GuildDivideStatementTrade.h"

#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "wire/GuildContentMessages.h"

namespace vosk {

void GuildDivideStatementTrade::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_ItemName, SL_CalculatePrice, SL_Statement, Label_Tips, Res_SlotStatementTrade, Table_ItemList,
                ScrollView_ItemList);
}

void GuildDivideStatementTrade::OnCreate() { _slotList.Bind(Res_SlotStatementTrade, Table_ItemList->Object()); }

void GuildDivideStatementTrade::OnStart() {
    SL_ItemName->SetText(GetText("SL_Item"));
    SL_CalculatePrice->SetText(GetText("SL_CalculatePrice"));
    SL_Statement->SetText(GetText("SL_Trade_History"));
    Label_Tips->SetText(GetText("Guild_Exchange_ListOutputRule"));
    VOSK_HANDLE(S2C_GuildItem_Exchange_History);
}

void GuildDivideStatementTrade::Show() {
    SetActive(true);
    Network::Request(PacketHelper::C2S_GuildItem_Exchange_History_Send);
}

void GuildDivideStatementTrade::Hide() { SetActive(false); }

void GuildDivideStatementTrade::Recv_S2C_GuildItem_Exchange_History(
    std::vector<GuildItemExchangeHistoryInfo> historyList) {
    // The records are stored first and the rows built from the stored list, so Records and Rows
    // agree in number and order after each reply.
    _itemList = std::move(historyList);
    _slotList.Clear();
    for (const GuildItemExchangeHistoryInfo& record : _itemList) {
        _slotList.Add().SetSlot(record, ScrollView_ItemList.Get());
    }
    // The table is laid out once, after the last row is in, and the view then goes back to its
    // start.
    Table_ItemList->Reposition();
    ScrollView_ItemList->ResetPosition();
}

}  // namespace vosk
