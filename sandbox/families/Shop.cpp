/*
 * Answers the shop's requests with the number of purchases made, the result of a purchase and the
 * mileage balance. Purchases are judged by the rules on both the account and the player.
 */
#include "sandbox/rules/Shop.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/TradeMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void TellBuyCounts(Session& session) {
    session.Reply(S2C_Shop_ItemBuyCount_Send, ShopBuyCounts(session.GetWorld(), *session.account, *session.player));
}

void BuyItem(Session& session, int32_t itemID, int32_t count) {
    const ShopBuyResult result = BuyGoods(session.GetWorld(), *session.account, *session.player, itemID, count);
    // The new balance goes out before the result, so the client already holds it when it handles
    // the purchase. A refusal sends only the result.
    if (result == ShopBuyResult::kSuccess) session.Reply(S2C_MileageInfo_Send, session.player->mileage);
    session.Reply(S2C_Shop_BuyItem_Send, Code(result), itemID);
}

void TellMileage(Session& session) { session.Reply(S2C_MileageInfo_Send, session.player->mileage); }

}  // namespace

VOSK_FAMILY(Shop) {
    VOSK_ROUTE(kGame, C2S_Shop_ItemBuyCount, TellBuyCounts);
    VOSK_ROUTE(kGame, C2S_Shop_BuyItem, BuyItem);
    VOSK_ROUTE(kGame, C2S_MileageInfo, TellMileage);
}

}  // namespace vosk::sandbox
