#pragma once

#include <optional>

#include "items/data/ClientItemInfo.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemSlotUI;
class Label;
class NumberPadUI;
class Toggle;
class Widget;

/// What a registration is for: the bounds of its price pad, what listing at a total price costs and brings, its tip
/// and where the listing is sent. The market's is `MarketRegistForm`; the guild exchange brings its own.
struct ExchangeRegistForm {
    /// The bounds of the price pad, and the total that it starts at; none starts at the least.
    int32_t minPrice = 0;
    int32_t maxPrice = 0;
    std::optional<int32_t> startPrice;
    /// The least count that the count pad takes.
    int32_t minCount = 1;
    /// Gold charged for listing at a total price.
    std::function<int64_t(int64_t totalPrice)> fee;
    /// The rubies that the seller may expect.
    std::function<int64_t(int64_t totalPrice)> proceeds;
    /// The price for one that the pop-up shows; none shows the market's, to hundredths.
    std::function<std::string(int64_t totalPrice, int64_t count)> unitPrice;
    /// The title and the fee's caption; empty ones keep the market's.
    std::string title, feeCaption;
    /// The text keys of the count's, the price for one's, the total's and the proceeds' captions.
    std::string countCaption = "SL_SellCount", unitPriceCaption = "SL_SellPerUnitPrice",
                totalCaption = "SL_SellTotalPrice", proceedsCaption = "SL_EstimateSettlePrice";
    /// The text keys of the buttons.
    std::string okCaption = "SL_Registration", cancelCaption = "CancelButton";
    /// The line about the fee under the figures, the lines under it and the one about the least price; an empty one
    /// is hidden. `taxLine` stands over them.
    std::string tip, tip2, lowPriceTip, taxLine;
    std::function<void(const ClientItemInfo& item, int32_t count, int32_t totalPrice)> registers;
};

/// The player market's form, with the siege tax of its last opening.
ExchangeRegistForm MarketRegistForm(uint8_t siegeTax);

/// How many of one bag item to list, and for what total price; shows the gold fee, the rubies to expect and the last
/// traded price, and registers the listing.
class ItemExchangeSellRegistWindowUI : public WindowUI {
    VOSK_COMPONENT(ItemExchangeSellRegistWindowUI, WindowUI)

public:
    static inline Ref<ItemExchangeSellRegistWindowUI> Instance;

    void OnCreate() override;
    void Hide() override;
    using WindowUI::Show;
    /// The market's registration of a bag item, with its last traded price.
    void Show(std::shared_ptr<ClientItemInfo> registItem, int32_t latestPrice);
    /// Another form's; without a last price its line is hidden.
    void Show(ExchangeRegistForm form, std::shared_ptr<ClientItemInfo> registItem, std::optional<int32_t> latestPrice);

    void OnChange_ToggleNumber();
    void OnClick_Btn_Ok();
    void OnClick_Btn_Cancel() { Hide(); }
    /// Called by the keypad after every key.
    void UpdatePricePerUnitLabel();

    int32_t SellCount() const { return _sellCount; }
    int32_t TotalPrice() const { return _totalPrice; }

private:
    void Recv_S2C_Item_Exchange_SellRegist(int16_t result);

    ExchangeRegistForm _form;
    std::shared_ptr<ClientItemInfo> _registItem;
    int32_t _sellCount = 1;
    int32_t _totalPrice = 0;
    int _selectToggle = -1;

    Ref<ItemSlotUI> ItemSlot_SellItem;
    Ref<Label> Label_ItemName, Label_PossibleJob, Label_SellCount, Label_SellPossession, Label_PricePerUnit,
        Label_TotalSellPrice, Label_EstimateSettlePrice, Label_LatestPrice, Label_SellPossessionPrice,
        Label_RegistFeeGold, SL_SellRegistTip_1, SL_SellRegistTip_2, SL_SellLowPriceTip, SL_LaestPriceTip,
        Label_SellTax, SL_Title, SL_RegistFee, SL_SellCount, SL_PricePerUnit, SL_TotalSellPrice, SL_SellPrice,
        SL_Btn_Ok, SL_Btn_Cancel;
    Ref<Widget> Obj_LatestPrice;
    Ref<NumberPadUI> _numberPadUI;
    std::vector<Ref<Toggle>> Toggles_Number;
};

}  // namespace vosk
