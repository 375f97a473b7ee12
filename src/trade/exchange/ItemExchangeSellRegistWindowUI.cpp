/*
 * Runs the window in which an item is registered for sale, driven by an ExchangeRegistForm that
 * supplies the limits, the arithmetic, the captions and the send. The market's own form is built
 * here; a caller with a different one goes through the same Show. Opening takes over the form and
 * the item, after which the number pad edits either the count or the total price and its callback
 * recomputes the derived labels. OK sends and closes at once, so the reply is handled without the
 * window.
 */
#include "trade/exchange/ItemExchangeSellRegistWindowUI.h"

#include "engine/text/Format.h"
#include "foundation/sdk/AttributionManager.h"
#include "foundation/tables/GlobalTable.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "trade/exchange/ItemExchangeSellRegistUI.h"
#include "trade/exchange/ItemExchangeSlotUI.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "ui/keypad/NumberPadUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "wire/TradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// Code 6 has no entry: its message needs the price limits as arguments, so the receiver shows it
// separately.
constexpr ResultText kRegistResults[] = {
    {0, "kItem_Exchange_SellRegist_Result_Success"},
    {1, "kItem_Exchange_SellRegist_Result_NotFoundItem"},
    {2, "kItem_Exchange_SellRegist_Result_CantExchangeItem"},
    {3, "kItem_Exchange_SellRegist_Result_NotEnoughTax"},
    {4, "kItem_Exchange_SellRegist_Result_ItemCountMiss"},
    {5, "kItem_Exchange_SellRegist_Result_MaxRegist"},
    {7, "kItem_Exchange_SellRegist_Result_ItemIsLock"},
    {8, "kItem_Exchange_SellRegist_Result_ItemIsEquipped"},
    {9, "InvalidAccess"},
    {10, "ItemExchangeState_SellRestriction"},
};
constexpr int16_t kRegistSuccess = 0, kRegistPriceError = 6;
// Indices into Toggles_Number, so the toggles must be bound in this order.
enum NumberToggle { kCountToggle, kPriceToggle };

}  // namespace

// The table rates and the siege tax are read once and captured, so a form keeps the rates of the
// moment it was built.
ExchangeRegistForm MarketRegistForm(uint8_t siegeTax) {
    const int32_t feePercent = GlobalTable::Note("ItemExchange_SellFee_Dia");
    const int64_t goldPerRuby = GlobalTable::Note("ItemExchange_SellCommission_Purcell");
    const float totalTax = static_cast<float>(feePercent + siegeTax) * 0.01f;
    return {.minPrice = kItemExchange_MinPrice,
            .maxPrice = kItemExchange_MaxPrice,
            .fee = [goldPerRuby](int64_t totalPrice) { return totalPrice * goldPerRuby; },
            .proceeds =
                [totalTax](int64_t totalPrice) {
                    // With a total of 1010 and 8 percent in all, 1010 - 80.8 = 929.2 is cut to
                    // 929: the fraction is dropped from the proceeds, not from the fee. Totals
                    // above 16,777,216 are rounded to what a float can hold.
                    const float price = static_cast<float>(totalPrice);
                    return static_cast<int64_t>(price - totalTax * price);
                },
            .title = GetText("SL_SellRegistTitle"),
            .feeCaption = GetText("SL_RegistFee"),
            .tip = GetText("SL_SellRegistWindowTip1", feePercent, static_cast<int>(siegeTax), totalTax * 100.0f),
            .tip2 = GetText("SL_SellRegistWindowTip2"),
            .lowPriceTip = GetText("SL_SellRegistWindowTip3", static_cast<int>(kItemExchange_MinPrice)),
            .registers =
                [](const ClientItemInfo& item, int32_t count, int32_t totalPrice) {
                    Network::Request(PacketHelper::C2S_Item_Exchange_SellRegist_Send, item.UID(), count, totalPrice);
                }};
}

void ItemExchangeSellRegistWindowUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(ItemSlot_SellItem, Label_ItemName, Label_PossibleJob, Label_SellCount, Label_SellPossession,
                Label_PricePerUnit, Label_TotalSellPrice, Label_EstimateSettlePrice, Label_LatestPrice,
                Label_SellPossessionPrice, Label_RegistFeeGold, SL_SellRegistTip_1, SL_SellRegistTip_2,
                SL_SellLowPriceTip, SL_LaestPriceTip, Label_SellTax, SL_Title, SL_RegistFee, SL_SellCount,
                SL_PricePerUnit, SL_TotalSellPrice, SL_SellPrice, SL_Btn_Ok, SL_Btn_Cancel, Obj_LatestPrice,
                _numberPadUI, Toggles_Number);
    VOSK_METHODS(OnChange_ToggleNumber, OnClick_Btn_Ok, OnClick_Btn_Cancel, UpdatePricePerUnitLabel);
}

void ItemExchangeSellRegistWindowUI::OnCreate() {
    ItemSlot_SellItem->SetOnlyIcon();
    VOSK_HANDLE(S2C_Item_Exchange_SellRegist);
    SetActive(false);
}

void ItemExchangeSellRegistWindowUI::Hide() { WindowUI::Hide(); }

void ItemExchangeSellRegistWindowUI::Show(std::shared_ptr<ClientItemInfo> registItem, int32_t latestPrice) {
    const uint8_t siegeTax = ItemExchangeUI::Instance ? ItemExchangeUI::Instance->_totalSiegeTax : 0;
    // The price becomes an optional that is always set, so the market window shows the latest
    // price even when it is 0.
    Show(MarketRegistForm(siegeTax), std::move(registItem), latestPrice);
}

void ItemExchangeSellRegistWindowUI::Show(ExchangeRegistForm form, std::shared_ptr<ClientItemInfo> registItem,
                                          std::optional<int32_t> latestPrice) {
    if (!registItem) return;
    WindowUI::Show();
    // Below this point read _form and _registItem, since the parameters have been moved from. They
    // are set first because OnChange_ToggleNumber takes the limits and the owned count from them.
    _form = std::move(form);
    _registItem = std::move(registItem);
    _sellCount = 1;
    _totalPrice = _form.startPrice.value_or(_form.minPrice);
    // No field is chosen until OnChange_ToggleNumber picks one, so a recalculation before then
    // does not take over a number left in the pad from the previous item.
    _selectToggle = -1;
    if (!Toggles_Number.empty()) Toggles_Number[kCountToggle]->SetValue(true);
    // Called directly so that the pad is aimed at the new item even if the count toggle was
    // already on.
    OnChange_ToggleNumber();

    ItemSlot_SellItem->SetSlotInfo(_registItem);
    const ItemTableData* data = _registItem->TableData();
    Label_ItemName->SetText(_registItem->GetName());
    Label_PossibleJob->SetText(data ? data->UseableClassText() : std::string());
    Label_SellCount->SetText(FormatAmount(_sellCount));
    Label_TotalSellPrice->SetText(FormatAmount(_totalPrice));
    Label_SellPossession->SetText(FormatAmount(_registItem->Count()));
    Label_SellPossessionPrice->SetText(FormatAmount(MyCharacterInfo::Instance->GetGoldCount()));
    Obj_LatestPrice->SetActive(latestPrice.has_value());
    SL_LaestPriceTip->SetActive(latestPrice.has_value());
    Label_LatestPrice->SetText(FormatAmount(latestPrice.value_or(0)));
    // An empty title or fee caption leaves the label's present text, whereas the empty lines
    // further down hide their labels.
    if (!_form.title.empty()) SL_Title->SetText(_form.title);
    if (!_form.feeCaption.empty()) SL_RegistFee->SetText(_form.feeCaption);
    SL_SellCount->SetText(GetText(_form.countCaption));
    SL_PricePerUnit->SetText(GetText(_form.unitPriceCaption));
    SL_TotalSellPrice->SetText(GetText(_form.totalCaption));
    SL_SellPrice->SetText(GetText(_form.proceedsCaption));
    SL_Btn_Ok->SetText(GetText(_form.okCaption));
    SL_Btn_Cancel->SetText(GetText(_form.cancelCaption));
    const std::pair<Label*, const std::string*> lines[] = {{SL_SellRegistTip_1.Get(), &_form.tip},
                                                           {SL_SellRegistTip_2.Get(), &_form.tip2},
                                                           {SL_SellLowPriceTip.Get(), &_form.lowPriceTip},
                                                           {Label_SellTax.Get(), &_form.taxLine}};
    for (const auto& [label, text] : lines) {
        label->SetText(*text);
        label->SetActive(!text->empty());
    }
    UpdatePricePerUnitLabel();
}

void ItemExchangeSellRegistWindowUI::OnChange_ToggleNumber() {
    int selected = -1;
    // The first toggle that is on wins, so the count takes precedence if both are on.
    for (size_t i = 0; i < Toggles_Number.size(); ++i) {
        if (Toggles_Number[i]->Value()) {
            selected = static_cast<int>(i);
            break;
        }
    }
    if (selected < 0 || !_registItem) return;
    // Set before the pad gets its target, because the key callback uses it to decide which number
    // to store.
    _selectToggle = selected;
    const auto onKey = [this] { UpdatePricePerUnitLabel(); };
    if (selected == kPriceToggle) {
        _numberPadUI->SetTargetLabel(onKey, *Label_TotalSellPrice, _totalPrice, _form.minPrice, _form.maxPrice);
    } else {
        _numberPadUI->SetTargetLabel(onKey, *Label_SellCount, _sellCount, _form.minCount, _registItem->Count());
    }
}

void ItemExchangeSellRegistWindowUI::UpdatePricePerUnitLabel() {
    // The pad applies only its maximum: a count of 0 or a price under the minimum may go, and the server refuses it.
    if (_selectToggle == kPriceToggle) {
        _totalPrice = _numberPadUI->CurrentNumber();
    } else if (_selectToggle == kCountToggle) {
        _sellCount = _numberPadUI->CurrentNumber();
    }
    // A form may leave out these formulas: the unit price then falls back to UnitPriceText, the
    // fee to 0 and the proceeds to the full total.
    Label_PricePerUnit->SetText(_form.unitPrice ? _form.unitPrice(_totalPrice, _sellCount)
                                                : UnitPriceText(_totalPrice, _sellCount));
    Label_RegistFeeGold->SetText(FormatAmount(_form.fee ? _form.fee(_totalPrice) : 0));
    Label_EstimateSettlePrice->SetText(FormatAmount(_form.proceeds ? _form.proceeds(_totalPrice) : _totalPrice));
}

void ItemExchangeSellRegistWindowUI::OnClick_Btn_Ok() {
    if (_registItem && _form.registers) _form.registers(*_registItem, _sellCount, _totalPrice);
    // Closes without waiting for the result, so after a refusal the player has to open the window
    // again.
    Hide();
}

void ItemExchangeSellRegistWindowUI::Recv_S2C_Item_Exchange_SellRegist(int16_t result) {
    if (result == kRegistPriceError) {
        Toast("kItem_Exchange_SellRegist_Result_PriceError", static_cast<int>(kItemExchange_MinPrice),
              static_cast<int>(kItemExchange_MaxPrice));
        return;
    }
    if (result == kRegistSuccess && AttributionManager::Instance)
        AttributionManager::Instance->Event_ExchangeSellRegist();
    ToastResult(kRegistResults, result);
    // The reply carries only a result code, so the new listing reaches the sell tab by asking for
    // the whole list again, whose reply rebuilds the rows and totals.
    if (result == kRegistSuccess && ItemExchangeSellRegistUI::Instance)
        ItemExchangeSellRegistUI::Instance->Send_C2S_Item_Exchange_SellList();
}

}  // namespace vosk
