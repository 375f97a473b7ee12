/*
 * Lists what the guild has on sale and lets the player buy a listing. Show empties the list and
 * asks GuildDivideUI for the listings, which come back through UpdateItemList. A row's buy button
 * leads to a confirmation pop-up, and only its confirmation sends the request. A successful reply
 * removes the row without fetching the list again. Changes to the rows set _isReposition, and the
 * layout follows in OnLateUpdate.
 */
#include "guild/divide/GuildDivideTrade.h"

#include "engine/text/Format.h"
#include "foundation/tables/GlobalTable.h"
#include "guild/divide/GuildExchangeSlot.h"
#include "items/data/Currencies.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "wire/GuildContentMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr ResultText kBuyResults[] = {
    {0, "kItem_Exchange_Buy_Result_Success"},     {1, "NotEnoughRuby"},
    {2, "kItem_Exchange_Buy_Result_AlreadySell"}, {3, "kItem_Exchange_Buy_Result_SellTimeOver"},
    {4, "kItem_Exchange_Buy_Result_MyItem"},      {5, "NotFoundGuild"},
    {6, "GuildItemExchange_Buy_LowLevel"}};

}  // namespace

void GuildDivideTrade::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Count, _listTable, _itemListScrollView, Res_SlotGuildDivideTrade);
}

void GuildDivideTrade::OnCreate() {
    _slotList.Bind(Res_SlotGuildDivideTrade, _listTable->Object());
    VOSK_HANDLE(S2C_GuildItem_Exchange_Buy);
    // The tab stays hidden until Show; its handler is registered before that.
    SetActive(false);
}

void GuildDivideTrade::OnStart() { UpdateCount(); }

void GuildDivideTrade::OnLateUpdate() {
    // The flag is read and cleared together, so several changes in one frame cost a single layout.
    if (!std::exchange(_isReposition, false)) return;
    _listTable->Reposition();
    _itemListScrollView->RestrictWithinBounds();
}

void GuildDivideTrade::Show() {
    SetActive(true);
    // Old listings go at once instead of standing as current until the reply comes; the count
    // reads 0 meanwhile.
    _slotList.Clear();
    UpdateCount();
    if (GuildDivideUI::Instance) GuildDivideUI::Instance->Send_C2S_GuildItem_Exchange_ListInfo_Send();
}

void GuildDivideTrade::Hide() { SetActive(false); }

void GuildDivideTrade::UpdateItemList(const std::vector<GuildExchangeListing>& itemList) {
    _slotList.Clear();
    for (const GuildExchangeListing& info : itemList) {
        // A listing with no sale time left gets no row and so is not counted in the label either.
        if (info->_sellEndTime < 1) continue;
        GuildExchangeSlot& row = _slotList.Add();
        row.SetSlot(info, _itemListScrollView);
        row.SetAction("SL_BuyDo", [this](GuildExchangeSlot& shown) { OnClickPurchase(shown); });
    }
    UpdateCount();
    _isReposition = true;
}

void GuildDivideTrade::UpdateCount() {
    Label_Count->SetText(GetText("Guild_Exchange_RegisterCount", static_cast<int64_t>(_slotList.size()),
                                 GlobalTable::Note("Guild_Exchange_RegistrationMaxCount")));
}

// The ruby is checked before the time, so that a player without it hears that first.
void GuildDivideTrade::OnClickPurchase(GuildExchangeSlot& row) {
    const GuildExchangeListing& info = row.Info();
    if (!info) return;
    // The price is for the whole listing, so it is compared as it stands, without the item count:
    // 499 rubies do not buy a listing at 500.
    if (MyCharacterInfo::Instance->GetRubyCount() < info->_price) return Toast("Label_NotEnoughRuby");
    if (info->_sellEndTime < 1) return Toast("kItem_Exchange_Buy_Result_SellTimeOver");
    // The callback holds a copy of the listing's UID and not the row, because the row may be
    // removed or the list rebuilt while the pop-up is open.
    PopupMessageLarge::Instance->ShowItemExchangePopup(
        GetText("PopUp_Title_TradeCheck"), row.Item(), GetText("Label_BuyQuestion"),
        {.paymentTID = kRubyTID,
         .quantity = info->_itemCount,
         .price = info->_price,
         .registrant = info->_registerNickname},
        [uid = info->_uid] { Network::Request(PacketHelper::C2S_GuildItem_Exchange_Buy_Send, uid); });
}

void GuildDivideTrade::Recv_S2C_GuildItem_Exchange_Buy(uint8_t result, int64_t exchangeUID) {
    if (result == 0) {
        bool isFound = false;
        _slotList.RemoveIf([&](const GuildExchangeSlot& row) {
            // Once a match is found the flag turns down the remaining rows, so at most one is
            // removed. If the list was rebuilt without that listing, nothing changes but the
            // toast.
            if (isFound || !row.Info() || row.Info()->_uid != exchangeUID) return false;
            return isFound = true;
        });
        if (isFound) {
            _isReposition = true;
            UpdateCount();
        }
    }
    ToastResult(kBuyResults, result);
}

}  // namespace vosk
