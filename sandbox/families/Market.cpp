/*
 * Runs the players' market, where items are listed for a price and bought by others. Each handler
 * hands the world to a market rule, usually with the session's player, and sends back what it
 * returns. A seller registers a listing and may cancel it; the rubies still owed show up as
 * unsettled until they are collected in one go.
 */
#include "sandbox/rules/Market.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/TradeMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

/// Listings come in pages of this many; the last page says so.
constexpr size_t kListPage = 20;

// The siege tax is read from the world's market and sent with refusals too.
void Open(Session& session) {
    const MarketOpenResult result = OpenMarket(session.GetWorld(), *session.player);
    session.Reply(S2C_ItemExchange_Open_Send, Code(result), session.GetWorld().market.siegeTax);
}

void ListInfo(Session& session, int32_t itemSubType) {
    const auto pages = MarketPages(session.GetWorld(), itemSubType, kListPage);
    // Each page is its own reply, and only the last is flagged true: 45 listings in pages of 20
    // give 20, 20 and 5 with false, false, true. The end mark depends on MarketPages returning at
    // least one page, as an empty vector sends nothing.
    for (size_t i = 0; i < pages.size(); ++i)
        session.Reply(S2C_Item_Exchange_ListInfo_Send, pages[i], i + 1 == pages.size());
}

void TellLastPrice(Session& session, int32_t itemTID) {
    session.Reply(S2C_Item_Exchange_LastPrice_Send, LastPrice(session.GetWorld(), itemTID));
}

void Buy(Session& session, int64_t exchangeUID) {
    session.Reply(S2C_Item_Exchange_Buy_Send, Code(BuyListing(session.GetWorld(), *session.player, exchangeUID)),
                  exchangeUID);
}

void Register(Session& session, int64_t itemUID, int32_t count, int32_t price) {
    session.Reply(S2C_Item_Exchange_SellRegist_Send,
                  Code(RegisterListing(session.GetWorld(), *session.player, itemUID, count, price)));
}

void TellOwnListings(Session& session) {
    session.Reply(S2C_Item_Exchange_SellList_Send, session.player->uid,
                  OwnListings(session.GetWorld(), *session.player));
}

// The reply names both the player and the listing, whatever the result.
void Cancel(Session& session, int64_t exchangeUID) {
    const MarketCancelResult result = CancelListing(session.GetWorld(), *session.player, exchangeUID);
    session.Reply(S2C_Item_Exchange_SellRegistCancel_Send, Code(result), session.player->uid, exchangeUID);
}

void TellUnsettled(Session& session) {
    session.Reply(S2C_Item_Exchange_UnSettlementList_Send, Unsettled(session.GetWorld(), *session.player));
}

void Collect(Session& session) {
    // CollectAll settles everything at once and returns the total, so the reply carries one sum
    // and no list of sales.
    const int64_t rubies = CollectAll(session.GetWorld(), *session.player);
    session.Reply(S2C_Item_Exchange_UnSettlementGetAll_Send, session.player->uid, rubies);
}

// The settlement type both selects the entries and leads the reply, telling the client which list
// they belong to.
void TellHistory(Session& session, uint8_t settlementType) {
    session.Reply(S2C_Item_Exchange_SettlementList_Send, settlementType,
                  TradeHistory(session.GetWorld(), *session.player, settlementType));
}

}  // namespace

VOSK_FAMILY(Market) {
    VOSK_ROUTE(kGame, C2S_ItemExchange_Open, Open);
    VOSK_ROUTE(kGame, C2S_Item_Exchange_ListInfo, ListInfo);
    VOSK_ROUTE(kGame, C2S_Item_Exchange_LastPrice, TellLastPrice);
    VOSK_ROUTE(kGame, C2S_Item_Exchange_Buy, Buy);
    VOSK_ROUTE(kGame, C2S_Item_Exchange_SellRegist, Register);
    VOSK_ROUTE(kGame, C2S_Item_Exchange_SellList, TellOwnListings);
    VOSK_ROUTE(kGame, C2S_Item_Exchange_SellRegistCancel, Cancel);
    VOSK_ROUTE(kGame, C2S_Item_Exchange_UnSettlementList, TellUnsettled);
    VOSK_ROUTE(kGame, C2S_Item_Exchange_UnSettlementGetAll, Collect);
    VOSK_ROUTE(kGame, C2S_Item_Exchange_SettlementList, TellHistory);
}

}  // namespace vosk::sandbox
