/*
 * Confirms one purchase: shows the goods, lets the player set a count and sends the buy request.
 * PushMessageBox stores the row and resets the count, and the other methods read both, so it has
 * to run before them. The plus and minus buttons and a typed number above 0 go through
 * BuyCountPlus, which bounds the count, and each change redraws the total. OK checks the purse and
 * the limit again, because a count of 1 can stand even when the player can afford none.
 */
#include "trade/goods/ShopBuyMessageBoxUI.h"

#include "foundation/tables/GlobalTable.h"
#include "items/inventory/ItemInven.h"
#include "network/ConnectUI.h"
#include "network/Network.h"
#include "trade/goods/ShopSlot.h"
#include "trade/goods/ShopTables.h"
#include "trade/goods/ShopUI.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/keypad/KeypadPublic.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "wire/TradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// The honor coin is an item in the bag, so its balance is the count found under this template id.
constexpr int32_t kHonorCoinTID = 2001;
constexpr Color kShort = Color::FromRgba(0xFF5A4AFF), kEnough = Color::FromRgba(0xFFFFFFFF);

/// The currencies that the box can weigh against the price: their icon and the toast when they fall short.
struct Purse {
    ShopItemPayType type;
    const char* sprite;
    const char* shortage;
    /// Whether the labels turn red when the purse falls short.
    bool tints;
};

// Held has a case for each of these types. A purse added here without one there would read as
// empty, since the callers turn its missing amount into 0.
constexpr Purse kPurses[] = {
    {ePayType_Diamond, "i_diamond", "Label_NotEnoughRuby", true},
    {ePayType_Mileage, "Icon_Goods_Mileage", "Label_NotEnoughMileage", true},
    {ePayType_Purcell, "i_purcell", "Label_NotEnoughGold", true},
    {ePayType_HonorCoin, "Icon_Goods_Mileage", "eShopBuy_NotEnoughHonorCoin", false},
    // The red diamonds' shortage reads as the rubies'.
    {ePayType_RedDiamond, "i_diamond_red", "Label_NotEnoughRuby", true},
};

const Purse* PurseOf(ShopItemPayType type) {
    for (const Purse& purse : kPurses) {
        if (purse.type == type) return &purse;
    }
    return nullptr;
}

}  // namespace

void ShopBuyMessageBoxUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_keyPad, Label_ItemName, Label_Discript, Label_PaymentItemCount, Label_HaveItemCount, Label_BuyCount,
                Sprite_ItemIcon, Sprite_PaymentItem, Sprite_HaveItem, ScrollView_Discript, Obj_NonCashItem, Obj_Count,
                Obj_CashTip);
    VOSK_METHODS(OnClick_Plus, OnClick_Minus, OnClick_Plus5, OnClick_Plus10, OnClick_Reset, OnClick_KeyPad,
                 OnClick_Btn_OK, OnClick_Btn_Cancel, OnClickDetailInfo);
}

void ShopBuyMessageBoxUI::OnCreate() {
    Instance = this;
    SetActive(false);
}

// Reads the amount afresh on each call, so a balance that changes while the box is open counts at
// the next redraw or at OK.
std::optional<int64_t> ShopBuyMessageBoxUI::Held() const {
    const MyCharacterInfo& me = *MyCharacterInfo::Instance;
    switch (_shopItemData->PayType) {
        case ePayType_Diamond:
            return me.GetRubyCount();
        case ePayType_Mileage:
            return ShopUI::Instance->_mileage;
        case ePayType_Purcell:
            return me.GetGoldCount();
        case ePayType_HonorCoin: {
            const ItemPtr coins = ItemInven::Instance->GetItemInfoFromTableID(kHonorCoinTID);
            return coins ? coins->Count() : 0;
        }
        case ePayType_RedDiamond:
            return me.GetRedDiaCount();
        default:
            return std::nullopt;
    }
}

void ShopBuyMessageBoxUI::PushMessageBox(const ShopItemData& shopItemData) {
    _keyPad->Hide();
    // Set before the steps below, since Held and UpdateBuyCountLabel read the row through this
    // pointer. The box keeps only the address, so the row has to outlive its use here.
    _shopItemData = &shopItemData;
    _buyCount = 1;
    ShopSlot::ShowIcon(*Sprite_ItemIcon, shopItemData);
    Label_ItemName->SetText(shopItemData.Name);
    if (ConnectUI::Instance) ConnectUI::Instance->Hide();
    Label_Discript->SetText(ShopSlot::DetailInfo(shopItemData));

    switch (shopItemData.PopupType) {
        case kPopupType_Goods_Immutable:
            Obj_NonCashItem->SetActive(true);
            Obj_Count->SetActive(false);
            Obj_CashTip->SetActive(false);
            break;
        case kPopupType_Goods_Changeable:
            Obj_NonCashItem->SetActive(true);
            Obj_Count->SetActive(true);
            Obj_CashTip->SetActive(false);
            break;
        case kPopupType_Cash:
            Obj_NonCashItem->SetActive(false);
            Obj_CashTip->SetActive(true);
            break;
        default:
            break;
    }
    if (const Purse* purse = PurseOf(shopItemData.PayType)) {
        Sprite_PaymentItem->SetSpriteName(purse->sprite);
        Sprite_HaveItem->SetSpriteName(purse->sprite);
        Label_HaveItemCount->SetText(FormatAmount(Held().value_or(0)));
    }
    Label_PaymentItemCount->SetText(FormatAmount(shopItemData.Price));
    UpdateBuyCountLabel();
    Show();
    ScrollView_Discript->ResetPosition();
}

// At a price of 300 and a count of 4 the total is 1200, and for a purse that tints both labels
// turn red if it holds 1199 or less.
void ShopBuyMessageBoxUI::UpdateBuyCountLabel() {
    Label_BuyCount->SetText(FormatAmount(_buyCount));
    // In 64 bits, so that a large price never wraps past the purse.
    const int64_t total = int64_t{_buyCount} * _shopItemData->Price;
    const Purse* purse = PurseOf(_shopItemData->PayType);
    if (purse && purse->tints) {
        const Color color = Held().value_or(0) < total ? kShort : kEnough;
        Label_BuyCount->SetColor(color);
        Label_PaymentItemCount->SetColor(color);
    }
    Label_PaymentItemCount->SetText(FormatAmount(total));
}

// The limit lowers the count first, then the purse, then the clamp. With 2 bought of a limit of 5,
// a count of 1 and a plus of 10, the 11 drops to 3; a purse of 250 at a price of 100 lowers that
// to 2. A used-up limit or an empty purse still leaves 1, which OK then refuses. Honor coins do
// not cap the count, as their entry does not tint.
void ShopBuyMessageBoxUI::BuyCountPlus(int count) {
    int64_t wanted = int64_t{_buyCount} + count;
    const ShopItemData& row = *_shopItemData;
    if (row.LimitCount > 0)
        wanted = std::min<int64_t>(wanted, row.LimitCount - ShopUI::Instance->GetShopBuyItemCount(row.ID));
    const Purse* purse = PurseOf(row.PayType);
    if (purse && purse->tints && row.Price > 0) {
        const int64_t held = Held().value_or(0);
        if (held < wanted * row.Price) wanted = held / row.Price;
    }
    _buyCount = static_cast<int>(std::clamp<int64_t>(wanted, 1, kMaxCount));
    UpdateBuyCountLabel();
}

void ShopBuyMessageBoxUI::SetBuyCount(int32_t count) {
    // Starting from 0 makes BuyCountPlus, which adds, arrive at the typed number: 7 becomes 0 + 7.
    _buyCount = 0;
    if (count > 0) return BuyCountPlus(count);
    UpdateBuyCountLabel();
}

void ShopBuyMessageBoxUI::OnClick_Reset() {
    _buyCount = 1;
    UpdateBuyCountLabel();
}

void ShopBuyMessageBoxUI::OnClick_KeyPad() {
    const ShopItemData& row = *_shopItemData;
    // With a limit of 5 and 2 bought, 3 remain; without a limit it is 100. A remainder above 100
    // is still cut by BuyCountPlus.
    const int most = row.LimitCount <= 0 ? kMaxCount : row.LimitCount - ShopUI::Instance->GetShopBuyItemCount(row.ID);
    _keyPad->Show(
        std::nullopt, [this](int32_t count) { SetBuyCount(count); }, {}, _buyCount, most);
}

void ShopBuyMessageBoxUI::OnClickDetailInfo() {
    PopupMessageLarge::Instance->ShowMessageScrollPopup(_shopItemData->Name,
                                                        ShopSlot::DetailPage(*_shopItemData, Label_Discript->Text()));
}

void ShopBuyMessageBoxUI::OnClick_Btn_OK() {
    // Closes first, so each refusal below shows its toast with the box gone. The row pointer and
    // the count survive the hiding.
    Hide();
    const ShopItemData& row = *_shopItemData;
    if (row.PayType == ePayType_None) return;
    if (row.PayType == ePayType_Cash) return Toast("Shop_Cash_NotSoldHere");
    if (row.LimitCount >= 1 && ShopUI::Instance->GetShopBuyItemCount(row.ID) >= row.LimitCount) {
        return Toast("ShopBuyLimitCountMax");
    }
    if (row.ItemType == kShop_Guild && MyCharacterInfo::Instance->_characterGuildInfo._guildUID == -1) {
        return Toast("eShopBuy_OnlyGuildMemberBuy");
    }
    if (row.ItemType == kShop_CharacterSlotOpen && CharacterSelectUI::Instance &&
        CharacterSelectUI::Instance->chrSlot >= GlobalTable::Note("CharacterSlotOpenMax")) {
        return Toast("eShopBuy_MaxCharacterSlot");
    }
    const Purse* purse = PurseOf(row.PayType);
    if (!purse) return;
    const int64_t total = int64_t{row.Price} * _buyCount;
    if (Held().value_or(0) < total) return Toast(purse->shortage);
    // The request carries the row's id and the count, not the total weighed here.
    Network::Request(PacketHelper::C2S_Shop_BuyItem_Send, row.ID, _buyCount);
}

}  // namespace vosk
