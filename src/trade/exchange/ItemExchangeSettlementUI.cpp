/*
 * Fills the settlement tab from server answers. An unsettled list rebuilds the rows, the total and
 * the dot, a collect-all reply empties them again, and a sale notice only lights the dot.
 * `_waitingCount` ties these together: it decides whether there is anything to collect, whatever
 * number of rows is drawn. Code that changes the rows sets `_isReposition_SlotList`, and the next
 * late update lays the table out. `AwakeAddpackets` must have run before an answer can be handled.
 */
#include "trade/exchange/ItemExchangeSettlementUI.h"

#include "engine/text/Format.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/util/SystemUtil.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "trade/exchange/ItemExchangeSlotUI.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Widget.h"
#include "wire/TradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void ExchangeSettlementSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_ItemName, Label_SellPrice, Label_SettlementPrice, Label_SellTime, Label_PossibleJob,
                Label_TaxRate, Item_SlotUI, Sprite_RedDot);
}

// The row keeps one item object for its whole life and overwrites its data on every refill, so the
// slot goes on showing the same object.
void ExchangeSettlementSlotUI::SetSlot(const UnSettlementItemInfo& info, ScrollView* scrollView) {
    _info = info;
    // The two zeros are the attribute type and its enchant level, which this row leaves blank;
    // count and options come from the sale.
    const ItemInfo shown = ListingItemInfo(info._tableID, info._itemCount, 0, 0, info._option, info._option_Value);
    if (!_item) _item = ClientItemInfo::Create(shown);
    _item->SetIteminfo(shown);
    Item_SlotUI->SetButton();
    Item_SlotUI->SetSlotInfo(_item, scrollView);
    Label_ItemName->SetText(_item->GetName());
    Label_SellPrice->SetText(FormatAmount(info._price));
    Label_SettlementPrice->SetText(FormatAmount(info._recvRuby));
    // The end time is relative to now and negative once the sale is over, so -3600 turns into 3600
    // seconds since the end. Converting before negating keeps the sign change out of integer
    // arithmetic.
    const double sinceEnd = -static_cast<double>(info._sellEndTime);
    Label_SellTime->SetText(GetText("Label_SellTiem", SystemUtil::TimeString(sinceEnd)));
    const ItemTableData* data = _item->TableData();
    // An item without a table row gets an empty class text, which also wipes the text of the row's
    // previous item.
    Label_PossibleJob->SetText(data ? data->UseableClassText() : std::string());
    _totalTaxRate = info._taxRate;
    Label_TaxRate->SetText(GetText("Exchange_Info_CalculateTax", static_cast<int>(info._taxRate)));
    Sprite_RedDot->SetActive(true);
}

void ItemExchangeSettlementUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_SettlementTotalCount, Label_SettlementTotalPrice, SL_SellItemDontHave, ScrollView_Settlement,
                Table_Settlement, Res_ItemExchangeSlot);
    VOSK_METHODS(OnClick_Btn_SettlementGetAll);
}

void ItemExchangeSettlementUI::OnCreate() {
    _slotList.Bind(Res_ItemExchangeSlot, Table_Settlement->Object());
    AwakeAddpackets();
}

void ItemExchangeSettlementUI::AwakeAddpackets() {
    // `std::exchange` returns the old flag, so the second of the two callers, the market window or
    // `OnCreate`, finds it set and registers nothing twice.
    if (std::exchange(_isAwake, true)) return;
    VOSK_HANDLE(S2C_Item_Exchange_UnSettlementList);
    VOSK_HANDLE(S2C_Item_Exchange_UnSettlementGetAll);
    VOSK_HANDLE(S2C_Item_Exchange_Sell_Completed_Noti);
}

void ItemExchangeSettlementUI::Send_C2S_Item_Exchange_Settlement(bool isWaitSend) {
    if (isWaitSend) {
        Network::Request(PacketHelper::C2S_Item_Exchange_UnSettlementList_Send);
    } else {
        Network::Send(PacketHelper::C2S_Item_Exchange_UnSettlementList_Send);
    }
}

// Rows and total are emptied before the request goes out, so the tab does not show the previous
// list while the answer is on its way.
void ItemExchangeSettlementUI::Show() {
    Label_SettlementTotalPrice->SetText("0");
    SetActive(true);
    _slotList.Clear();
    _isReposition_SlotList = true;
    // Below the market's entry level nothing is asked, and the tab stays without rows.
    if (MyCharacterInfo::Instance->_characterInfo._chrLevel >= GlobalTable::Note("ItemExchange_Level_Entry"))
        Send_C2S_Item_Exchange_Settlement(true);
}

void ItemExchangeSettlementUI::Hide() { SetActive(false); }

void ItemExchangeSettlementUI::ShowDot(bool isLit) {
    if (!ItemExchangeUI::Instance) return;
    constexpr auto kDot = ItemExchangeUI::ItemExchangeRedDotType::Settlement;
    isLit ? ItemExchangeUI::Instance->ShowRedDot(kDot) : ItemExchangeUI::Instance->HideRedDot(kDot);
}

void ItemExchangeSettlementUI::Recv_S2C_Item_Exchange_UnSettlementList(
    const std::vector<UnSettlementItemInfo>& settlementList) {
    _slotList.Clear();
    int64_t total = 0;
    // Every sale's rubies are collected together, so the total and the dot count a sale that has no row too.
    for (const UnSettlementItemInfo& info : settlementList) {
        total += info._recvRuby;
        if (ItemTable::GetProperty(info._tableID)) _slotList.Add().SetSlot(info, ScrollView_Settlement);
    }
    // With sales of 100, 200 and 50 rubies, the last of an unknown template, the total is 350 and
    // two rows are drawn, but three sales wait.
    _waitingCount = settlementList.size();
    Label_SettlementTotalCount->SetText(GetText("Label_SettlementTotalCount", _slotList.size()));
    Label_SettlementTotalPrice->SetText(FormatAmount(total));
    SL_SellItemDontHave->SetActive(_slotList.empty());
    _isReposition_SlotList = true;
    ShowDot(_waitingCount > 0);
}

void ItemExchangeSettlementUI::OnClick_Btn_SettlementGetAll() {
    // Tests the waiting sales and not the rows, so that sales without a row can still be
    // collected.
    if (_waitingCount == 0) return;
    Network::Request(PacketHelper::C2S_Item_Exchange_UnSettlementGetAll_Send);
}

void ItemExchangeSettlementUI::Recv_S2C_Item_Exchange_UnSettlementGetAll(int64_t, int64_t getRubyCount) {
    _slotList.Clear();
    _waitingCount = 0;
    _isReposition_SlotList = true;
    // The toast depends on the rubies received; the tab is reset either way.
    if (getRubyCount > 0) Toast("GetSettlementRubyAll", FormatAmount(getRubyCount));
    Label_SettlementTotalPrice->SetText("0");
    // Nothing waits any more: the count and the empty label say so too.
    Label_SettlementTotalCount->SetText(GetText("Label_SettlementTotalCount", 0));
    SL_SellItemDontHave->SetActive(true);
    ShowDot(false);
}

// The notice leaves the rows and `_waitingCount` alone; they change with the next list.
void ItemExchangeSettlementUI::Recv_S2C_Item_Exchange_Sell_Completed_Noti() { ShowDot(true); }

// However often the rows change within a frame, they are laid out once. The table is placed first,
// so that the scroll view returns to its start over the new layout.
void ItemExchangeSettlementUI::OnLateUpdate() {
    if (!_isReposition_SlotList) return;
    _isReposition_SlotList = false;
    Table_Settlement->Reposition();
    ScrollView_Settlement->ResetPosition();
}

}  // namespace vosk
