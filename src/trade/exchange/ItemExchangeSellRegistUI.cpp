/*
 * Drives the sell tab: the bag's slots to pick an item from, and the rows of the player's own
 * listings. Selecting a slot only arms the register button; a click asks for the item's last
 * price, and the reply opens the registration window. A list reply rebuilds the rows, a cancel
 * reply takes out a single one, and the layout then waits for the late update. The static slot
 * callbacks reach the tab through Instance, so AwakeInstance has to run before they do.
 */
#include "trade/exchange/ItemExchangeSellRegistUI.h"

#include <cmath>

#include "engine/text/Format.h"
#include "items/counter/ItemShelf.h"
#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "trade/exchange/ItemExchangeSellRegistWindowUI.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/TradeMessages.h"

namespace vosk {
namespace {

constexpr ResultText kCancelResults[] = {{0, "kItem_Exchange_SellRegistCancel_Result_Success"},
                                         {1, "kItem_Exchange_SellRegistCancel_Result_AlreadySell"},
                                         {2, "ItemExchangeState_SellRegistCancelRestriction"}};
constexpr int16_t kCancelOff = 2;

uint8_t SiegeTax() { return ItemExchangeUI::Instance ? ItemExchangeUI::Instance->_totalSiegeTax : 0; }

}  // namespace

void ItemExchangeSellRegistUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_bag, Button_SellRegist, Label_RegistTotal, Label_SettlementPrice, Label_Tax01,
                SL_DontHaveSellRegistItem, ScrollView_SellItem, Table_SellItem, Res_ItemExchangeSellSlot);
    VOSK_METHODS(OnClickExchageSellRegist);
}

bool ItemExchangeSellRegistUI::IsSellable(const ClientItemInfo& item) {
    const ItemTableData* data = item.TableData();
    return data && data->Exchange && !item.IsEquipped();
}

// A price of 1010 with a siege tax of 5 gives a fee of 0.07 * 1010 = 70.7, floored to 70, so 940
// remains. Above 16,777,216 a float no longer holds every whole number, so large prices come out
// rounded.
float ItemExchangeSellRegistUI::ExpectedProceeds(int64_t price, uint8_t siegeTax) {
    const float value = static_cast<float>(price);
    const float fee = std::floor((static_cast<float>(siegeTax) * 0.01f + 0.02f) * value);
    return value - fee;
}

void ItemExchangeSellRegistUI::OnCreate() {
    _sellItemList.Bind(Res_ItemExchangeSellSlot, Table_SellItem->Object());
    _bag->Configure([](ItemSlotUI& slot) {
        slot.SetItemSlotUIType(ItemSlotUI::kDefault);
        slot.SetToggleChangeEvent(&OnChangeToggle_ItemExchangeSellInvenItem);
        slot.SetButtonClickEvent(&OnClick_ItemExchangeSellInvenItem);
    });
    // The second callback drops the selection and disarms the button together, so that the button
    // does not stay armed for a slot that is no longer selected.
    _bag->SetFilter(&IsSellable, [this] {
        for (const Ref<ItemSlotUI>& slot : _bag->Slots()) {
            if (slot->IsToggleSelected()) slot->SetToggleValue(false);
        }
        SetSellRegistEnable(false);
    });
    AwakeAddpackets();
}

void ItemExchangeSellRegistUI::AwakeAddpackets() {
    // Reached from OnCreate as well as from outside; the exchange lets the first call through and
    // keeps the handlers from being added twice.
    if (std::exchange(_isAwake, true)) return;
    VOSK_HANDLE(S2C_Item_Exchange_SellList);
    VOSK_HANDLE(S2C_Item_Exchange_SellRegistCancel);
}

void ItemExchangeSellRegistUI::AwakeInstance() {
    Instance = this;
    SetActive(false);
}

void ItemExchangeSellRegistUI::Show() {
    SetActive(true);
    _bag->UpdateItemList();
    _bag->Refilter();
    if (ItemExchangeSellRegistWindowUI::Instance) ItemExchangeSellRegistWindowUI::Instance->Hide();
    SL_DontHaveSellRegistItem->SetActive(false);
    Send_C2S_Item_Exchange_SellList();
    const int siegeTax = SiegeTax();
    Label_Tax01->SetText(
        GetText("SL_SellTax", siegeTax + kItemExchange_SellBaseFeePercent, kItemExchange_SellBaseFeePercent, siegeTax));
}

void ItemExchangeSellRegistUI::Hide() { SetActive(false); }

BagShelf& ItemExchangeSellRegistUI::Bag() const { return *_bag; }

bool ItemExchangeSellRegistUI::IsMaxRegist() const { return _sellItemList.size() >= kItemExchange_SellRegistCount; }

void ItemExchangeSellRegistUI::SetSellRegistEnable(bool isEnabled) { Button_SellRegist->SetEnabled(isEnabled); }

void ItemExchangeSellRegistUI::Send_C2S_Item_Exchange_SellList() {
    Network::Request(PacketHelper::C2S_Item_Exchange_SellList_Send);
}

void ItemExchangeSellRegistUI::OnChangeToggle_ItemExchangeSellInvenItem(ItemSlotUI& slot) {
    ItemExchangeSellRegistUI& market = *Instance;
    const auto select = [&] {
        slot.OfferAction(slot._item && IsSellable(*slot._item) ? "SL_Registration" : "");
        slot.ClearRedDot();
        // The button needs both a usable slot and room for another listing: with 30 rows it stays
        // off whatever is selected.
        market.SetSellRegistEnable(slot.itemButton->IsEnabled() && !market.IsMaxRegist());
    };
    slot.FollowSelection(select, [&] { market.SetSellRegistEnable(false); });
}

void ItemExchangeSellRegistUI::OnClick_ItemExchangeSellInvenItem(ItemSlotUI& slot) {
    if (!slot.ItemData() || !slot._item) return;
    Network::Request(PacketHelper::C2S_Item_Exchange_LastPrice_Send, slot.ItemData()->ID);
    // Holds the item and not the slot, because the slot may show another item by the time the
    // reply comes. There is one such callback, so a later click replaces it.
    ItemExchangeUI::Instance->_actionRecvLastPrice = [item = slot._item](int32_t price) {
        ItemExchangeSellRegistWindowUI::Instance->Show(item, price);
    };
    SelectSlotNameUI::Instance->Hide();
}

void ItemExchangeSellRegistUI::OnClickExchageSellRegist() {
    for (const Ref<ItemSlotUI>& slot : _bag->Slots()) {
        if (!slot->IsActiveInHierarchy() || !slot->IsToggleSelected()) continue;
        if (slot->itemButton->IsEnabled()) OnClick_ItemExchangeSellInvenItem(*slot);
        slot->SetToggleValue(false);
        // Called directly so that the register button follows the cleared toggle here, whether or
        // not SetToggleValue raises the change event.
        OnChangeToggle_ItemExchangeSellInvenItem(*slot);
        return;
    }
}

void ItemExchangeSellRegistUI::Recv_S2C_Item_Exchange_SellList(int64_t, const std::vector<ExchangeItemInfo>& itemList) {
    _sellItemList.Clear();
    for (const ExchangeItemInfo& listing : itemList) {
        if (!ItemTable::GetProperty(listing._tableID)) continue;
        ItemExchangeSlotUI& row = _sellItemList.Add();
        // Captures nothing and reads the UID at the click, so it acts on the listing the row holds
        // at that moment.
        row.onCancel = [](ItemExchangeSlotUI& own) {
            Network::Request(PacketHelper::C2S_Item_Exchange_SellRegistCancel_Send, own.Info()._uid);
        };
        row.SetOwnSlot(listing, ScrollView_SellItem);
    }
    ShowTotals();
}

void ItemExchangeSellRegistUI::ShowTotals() {
    float expected = 0;
    for (const Ref<ItemExchangeSlotUI>& row : _sellItemList) {
        // A listing with less than a second left still counts as a row but adds nothing to the
        // sum: of two rows worth 940 each, one of them expired, the label shows 940 beside 2/30.
        if (row->SecondsLeft() >= 1) expected += ExpectedProceeds(row->Info()._price, SiegeTax());
    }
    SL_DontHaveSellRegistItem->SetActive(_sellItemList.empty());
    Label_RegistTotal->SetText(
        Format("{0}/{1}", _sellItemList.size(), static_cast<int>(kItemExchange_SellRegistCount)));
    Label_SettlementPrice->SetText(FormatAmount(expected));
    _isReposition_SellItemList = true;
}

void ItemExchangeSellRegistUI::Recv_S2C_Item_Exchange_SellRegistCancel(int16_t result, int64_t, int64_t exchangeUID) {
    ToastResult(kCancelResults, result);
    // Any other code, an already sold item included, goes on to remove the row.
    if (result == kCancelOff) return;
    bool isFound = false;
    _sellItemList.RemoveIf([&](const ItemExchangeSlotUI& row) {
        if (isFound || row.Info()._uid != exchangeUID) return false;
        // Assigns and returns true, so the first match goes and later rows are kept.
        return isFound = true;
    });
    if (isFound) ShowTotals();
}

void ItemExchangeSellRegistUI::OnLateUpdate() {
    // Several changes in one frame cost one layout pass. The table is placed before the scroll is
    // reset, and the rows in view are worked out last, from the final positions.
    if (_isReposition_SellItemList) {
        _isReposition_SellItemList = false;
        Table_SellItem->Reposition();
        ScrollView_SellItem->ResetPosition();
        _inView.Follow(*ScrollView_SellItem, _sellItemList, true);
    } else if (ScrollView_SellItem->Offset() != _followedOffset) {
        _inView.Follow(*ScrollView_SellItem, _sellItemList, false);
    }
    // Taken after a possible reset, so that the reset itself is not seen as scrolling in the next
    // frame.
    _followedOffset = ScrollView_SellItem->Offset();
}

}  // namespace vosk
