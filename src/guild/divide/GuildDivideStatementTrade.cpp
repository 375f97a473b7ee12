#include "guild/divide/GuildDivideStatementTrade.h"

#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "guild/divide/GuildDivideRegistWindowUI.h"
#include "items/data/ItemTable.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "trade/exchange/ItemExchangeSlotUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "wire/GuildContentMessages.h"

namespace vosk {

void SlotGuildDivideStatementTrade::Declare(ClassInfo& type) {
    VOSK_FIELDS(Item_SlotUI, Label_ItemName, Label_Class, Label_RegisterName, Label_Buyername, Label_SellEndTimer,
                Label_SellPrice);
}

void SlotGuildDivideStatementTrade::SetSlot(const GuildItemExchangeHistoryInfo& info, ScrollView* scrollView) {
    item = ClientItemInfo::Create(ListingItemInfo(info._tableID, info._itemCount, info._attributeType,
                                                  info._attributeEnchant, info._option, info._option_Value));
    Item_SlotUI->SetButton();
    Item_SlotUI->SetSlotInfo(item, scrollView);
    Label_ItemName->SetText(item->GetName(false));
    const ItemTableData* data = item->TableData();
    Label_Class->SetText(data ? data->UseableClassText() : std::string());
    Label_RegisterName->SetText(Format("{0}: {1}", GetText("SL_Register"), info._registerNickname));
    const bool isWithdrawn = info._actionType == 0;
    Label_Buyername->SetText(
        Format("{0}: {1}", GetText(isWithdrawn ? "SL_Canceler" : "SL_Buyer"), info._buyerNickname));
    Label_SellEndTimer->SetText(SystemUtil::DateTimeString(info._exchangeTime));
    // A withdrawn listing shows the seller's share all the same, by the registration form's rule.
    Label_SellPrice->SetText(FormatAmount(GuildDivideRegistWindowUI::ExpectedProceeds(info._registPrice)));
}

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
    _itemList = std::move(historyList);
    _slotList.Clear();
    for (const GuildItemExchangeHistoryInfo& record : _itemList) {
        _slotList.Add().SetSlot(record, ScrollView_ItemList.Get());
    }
    Table_ItemList->Reposition();
    ScrollView_ItemList->ResetPosition();
}

}  // namespace vosk
