/*
 * Shows the player's past trades one tab at a time. Show picks the purchase tab, OnChangeTab asks
 * the server for the visible tab's records, and the reply fills the list with rows of the matching
 * form. Layout is left to OnLateUpdate through _isReposition, so it runs once after the rows are
 * in place. Nothing is cached: a newly chosen tab is requested again.
 */
#include "trade/exchange/ItemExchangeHistoryUI.h"

#include "engine/text/Format.h"
#include "foundation/util/SystemUtil.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "trade/exchange/ItemExchangeSlotUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/TradeMessages.h"

namespace vosk {

void ExchangeHistorySlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Item_SlotUI, Label_ItemName, Label_Job, Label_Time, Label_SellPrie, Label_SettlementPrice);
}

// The part shared by both kinds of row. The item is built from the record, since a traded item
// need not be in the inventory any more.
void ExchangeHistorySlotUI::SetCommon(const Item_Exchange_SettlementInfo& info, ScrollView* scrollView) {
    const ItemInfo shown = ListingItemInfo(info._tableID, info._itemCount, 0, 0, info._option, info._option_Value);
    _item = ClientItemInfo::Create(shown);
    Item_SlotUI->SetButton();
    Item_SlotUI->SetSlotInfo(_item, scrollView);
    Label_ItemName->SetText(_item->GetName());
    const ItemTableData* data = _item->TableData();
    // An item without a table row gets an empty class text.
    Label_Job->SetText(data ? data->UseableClassText() : std::string());
    Label_Time->SetText(SystemUtil::DateTimeString(info._sellTime));
    Label_SellPrie->SetText(FormatAmount(info._price));
}

void ExchangeHistorySlotUI::SetBuy(const Item_Exchange_SettlementInfo& info, ScrollView* scrollView) {
    SetCommon(info, scrollView);
}

void ExchangeHistorySlotUI::SetSell(const Item_Exchange_SettlementInfo& info, ScrollView* scrollView) {
    SetCommon(info, scrollView);
    // Only sales write this label, so the purchase row's template can leave it unset.
    Label_SettlementPrice->SetText(FormatAmount(info._settlementRuby));
}

void ItemExchangeHistoryUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Tab, Obj_IndexList, SL_Tip, Label_Empty, Table_Slots, Scroll_View, Res_HistorySlotUI_Buy,
                Res_HistorySlotUI_Sell);
    VOSK_METHODS(OnChangeTab);
}

void ItemExchangeHistoryUI::OnCreate() {
    _slotList.Bind(Res_HistorySlotUI_Buy, Table_Slots->Object());
    VOSK_HANDLE(S2C_Item_Exchange_SettlementList);
    SetActive(false);
}

void ItemExchangeHistoryUI::Show() {
    SetActive(true);
    // Forgetting the tab makes OnChangeTab ask the server again, even if the same tab was open
    // last time.
    _selectTab = -1;
    if (Toggle_Tab.empty()) return;
    if (Toggle_Tab[kBuy]->Value()) {
        // The toggle already stands on, so setting it again would change nothing; the handler is
        // called directly instead.
        OnChangeTab();
    } else {
        Toggle_Tab[kBuy]->SetValue(true);
    }
}

void ItemExchangeHistoryUI::OnChangeTab() {
    _slotList.Clear();
    int tab = -1;
    for (size_t i = 0; i < Toggle_Tab.size(); ++i) {
        // The first toggle that is both on and visible decides the tab.
        if (Toggle_Tab[i]->Value() && Toggle_Tab[i]->IsActiveInHierarchy()) {
            tab = static_cast<int>(i);
            break;
        }
    }
    if (tab < 0 || tab == _selectTab) return;
    _selectTab = tab;
    for (size_t i = 0; i < Obj_IndexList.size(); ++i) Obj_IndexList[i]->SetActive(static_cast<int>(i) == tab);
    SL_Tip->SetText(GetText(tab == kBuy ? "SL_ExchageHistoryBuyTip" : "SL_ExchageHistorySellTip"));
    // Hidden while the request is under way, so the list does not claim to be empty before the
    // answer is known.
    Label_Empty->SetActive(false);
    // The tab's index doubles as the kind on the wire: 0 asks for purchases, 1 for sales.
    Network::Request(PacketHelper::C2S_Item_Exchange_SettlementList_Send, static_cast<uint8_t>(tab));
}

void ItemExchangeHistoryUI::Recv_S2C_Item_Exchange_SettlementList(
    uint8_t settlementType, const std::vector<Item_Exchange_SettlementInfo>& settlementList) {
    _slotList.Clear();
    // The reply's own kind decides the form of its rows.
    const bool isSell = settlementType != 0;
    // The rows are cleared before the binding changes, as the two kinds use different templates in
    // the same table.
    _slotList.Bind(isSell ? Res_HistorySlotUI_Sell : Res_HistorySlotUI_Buy, Table_Slots->Object());
    for (const Item_Exchange_SettlementInfo& info : settlementList) {
        // Records of items missing from the table are passed over. If that leaves no rows, the
        // empty text is shown.
        if (!ItemTable::GetProperty(info._tableID)) continue;
        ExchangeHistorySlotUI& row = _slotList.Add();
        isSell ? row.SetSell(info, Scroll_View) : row.SetBuy(info, Scroll_View);
    }
    Label_Empty->SetText(GetText(isSell ? "kItem_Exchange_None_SellList" : "kItem_Exchange_None_BuyList"));
    Label_Empty->SetActive(_slotList.empty());
    _isReposition = true;
}

void ItemExchangeHistoryUI::OnLateUpdate() {
    if (!_isReposition) return;
    _isReposition = false;
    Table_Slots->Reposition();
    Scroll_View->ResetPosition();
}

}  // namespace vosk
