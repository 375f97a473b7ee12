/*
 * Puts a bag item on the guild exchange through the market's registration pop-up, which it
 * configures instead of drawing a window of its own. A second tap on a bag slot leads to Show,
 * which passes the item and the form from Form to the pop-up. The form's callbacks work out the
 * fee, proceeds and unit price, and its registers callback sends the request. The reply is toasted
 * and, on success, makes GuildDivideUI ask for the listings again.
 */
#include "guild/divide/GuildDivideRegistWindowUI.h"

#include <cmath>

#include "engine/text/Format.h"
#include "foundation/tables/GlobalTable.h"
#include "guild/divide/GuildDivideUI.h"
#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "trade/exchange/ItemExchangeSellRegistWindowUI.h"
#include "ui/shared/Messages.h"
#include "wire/GuildContentMessages.h"

namespace vosk {
namespace {

// Code 5 is not listed because its text needs the two price limits as arguments; the receive
// handler deals with it before it looks here.
constexpr ResultText kRegistResults[] = {
    {0, "kItem_Exchange_SellRegist_Result_Success"},
    {1, "kItem_Exchange_SellRegist_Result_NotFoundItem"},
    {2, "kItem_Exchange_SellRegist_Result_CantExchangeItem"},
    {3, "kItem_Exchange_SellRegist_Result_ItemCountMiss"},
    {4, "kItem_Exchange_SellRegist_Result_MaxRegist"},
    {6, "kItem_Exchange_SellRegist_Result_ItemIsLock"},
    {7, "kItem_Exchange_SellRegist_Result_ItemIsEquipped"},
    {8, "NotFoundGuild"},
    {9, "InvalidAccess"},
    {10, "kGuildItem_Exchange_SellRegist_Result_NotEnoughRegistFee"},
    {11, "GuildItemExchange_Sell_LowLevel"},
};
constexpr uint8_t kRegistSuccess = 0, kRegistPriceError = 5;

}  // namespace

void GuildDivideRegistWindowUI::Declare(ClassInfo&) {}

int64_t GuildDivideRegistWindowUI::ExpectedProceeds(int64_t totalPrice) {
    // A total of 105 gives 94.5, that is 945 tenths, and is rounded up to 95. Cutting to tenths
    // first keeps a tiny float excess above a whole number from becoming one more ruby in the
    // ceil. Above 2^24 a float cannot hold every whole number, so large totals are approximate.
    const float share = static_cast<float>(totalPrice) * 0.9f;
    const float tenths = std::floor(share * 10.0f);
    return SaturatingCast<int64_t>(std::ceil(static_cast<float>(SaturatingCast<int64_t>(tenths)) / 10.0f));
}

int64_t GuildDivideRegistWindowUI::UnitPrice(int64_t totalPrice, int64_t count) {
    // The test also keeps a count of 0 away from the division. 100 for 3 pieces gives 33, so unit
    // price times count may fall short of the total.
    return count >= 2 ? totalPrice / count : totalPrice;
}

ExchangeRegistForm GuildDivideRegistWindowUI::Form() {
    // Read once for each form and captured by value, so the fee stays the same while that form is
    // in use. It is a factor on the total: a note of 2 would make a total of 500 cost 1000.
    const int64_t feePerRuby = GlobalTable::Note("Guild_Distribution_RegisterFee");
    return {.minPrice = 0,
            .maxPrice = kGuildItemExchange_MaxPrice,
            .startPrice = kGuildItemExchange_MinPrice,
            .minCount = 0,
            .fee = [feePerRuby](int64_t totalPrice) { return totalPrice * feePerRuby; },
            .proceeds = &ExpectedProceeds,
            .unitPrice = [](int64_t totalPrice, int64_t count) { return FormatAmount(UnitPrice(totalPrice, count)); },
            .title = GetText("Guild_Exchange_RegistTitle"),
            .feeCaption = GetText("Guild_Exchange_RegisterFee"),
            .countCaption = "PopUp_Exchange_SetExchangeCount",
            .unitPriceCaption = "PopUp_Exchange_UnitPrice",
            .totalCaption = "PopUp_Exchange_TotalExchangeCost",
            .proceedsCaption = "PopUp_Exchange_EstimatePrice",
            .okCaption = "Btn_Exchange_Registration",
            .cancelCaption = "Btn_Exchange_Cancle",
            .tip = GetText("PopUp_Exchange_CompleteGuide"),
            .tip2 = GetText("PopUp_Exchange_TaxGuide"),
            .lowPriceTip = GetText("PopUp_Exchange_SetMinPriceGuide"),
            .taxLine = GetText("Sell_Tex", static_cast<int>(kGuildItemExchange_SellBaseFeePercent)),
            // The server checks the least price and a count of 0.
            .registers =
                [](const ClientItemInfo& item, int32_t count, int32_t totalPrice) {
                    // The price sent is the total for the whole count, not the price for one. The
                    // lambda captures nothing, so it can outlive this call.
                    Network::Request(PacketHelper::C2S_GuildItem_Exchange_SellRegist_Send, item.UID(), count,
                                     totalPrice);
                }};
}

void GuildDivideRegistWindowUI::OnCreate() { VOSK_HANDLE(S2C_GuildItem_Exchange_SellRegist); }

// The first tap selects; the second, on a chosen slot, opens the pop-up.
void GuildDivideRegistWindowUI::OnClick_DivideInvenItem(ItemSlotUI& slot) {
    if (!slot._isOnToggle || !slot.ItemData() || !Instance) return;
    Instance->Show(slot._item);
    SelectSlotNameUI::Instance->Hide();
}

void GuildDivideRegistWindowUI::Show(std::shared_ptr<ClientItemInfo> item) {
    if (!item || !ItemExchangeSellRegistWindowUI::Instance) return;
    ItemExchangeSellRegistWindowUI::Instance->Show(Form(), std::move(item), std::nullopt);
}

void GuildDivideRegistWindowUI::Hide() {
    // The pop-up belongs to the market as well, so there is nothing else to close here, and one
    // that is not up is left alone.
    if (ItemExchangeSellRegistWindowUI::Instance && ItemExchangeSellRegistWindowUI::Instance->IsActive())
        ItemExchangeSellRegistWindowUI::Instance->Hide();
}

void GuildDivideRegistWindowUI::Recv_S2C_GuildItem_Exchange_SellRegist(uint8_t result) {
    if (result == kRegistPriceError) {
        Toast("kItem_Exchange_SellRegist_Result_PriceError", static_cast<int>(kGuildItemExchange_MinPrice),
              static_cast<int>(kGuildItemExchange_MaxPrice));
        return;
    }
    ToastResult(kRegistResults, result);
    // The reply carries only a result code, so the new listing has to be fetched with the whole
    // list.
    if (result == kRegistSuccess && GuildDivideUI::Instance)
        GuildDivideUI::Instance->Send_C2S_GuildItem_Exchange_ListInfo_Send();
}

}  // namespace vosk
