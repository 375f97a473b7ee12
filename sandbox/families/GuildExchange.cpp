/*
 * Answers the requests for a guild's item exchange, from putting an item up to buying it or
 * withdrawing it, and lets the player read the listings and past trades. Each handler passes the
 * world and the session's player to one rule and turns its outcome into one reply. Buying and
 * cancelling also need the sandbox's accounts, and they echo the listing's exchange UID beside the
 * result.
 */
#include "sandbox/rules/GuildExchange.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/GuildContentMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// Count and price have the same type, so exchanging them would compile without complaint.
void Register(Session& session, int64_t itemUID, int32_t count, int32_t price) {
    session.Reply(S2C_GuildItem_Exchange_SellRegist_Send,
                  Code(RegisterGuildListing(session.GetWorld(), *session.player, itemUID, count, price)));
}

void Buy(Session& session, int64_t exchangeUID) {
    const auto result =
        BuyGuildListing(session.GetWorld(), session.sandbox.GetAccounts(), *session.player, exchangeUID);
    session.Reply(S2C_GuildItem_Exchange_Buy_Send, Code(result), exchangeUID);
}

void Cancel(Session& session, int64_t exchangeUID) {
    const auto result =
        CancelGuildListing(session.GetWorld(), session.sandbox.GetAccounts(), *session.player, exchangeUID);
    session.Reply(S2C_GuildItem_Exchange_SellRegistCancel_Send, Code(result), exchangeUID);
}

void TellListings(Session& session) {
    session.Reply(S2C_GuildItem_Exchange_ListInfo_Send, GuildListings(session.GetWorld(), *session.player));
}

void TellHistory(Session& session) {
    session.Reply(S2C_GuildItem_Exchange_History_Send, GuildExchangeHistory(session.GetWorld(), *session.player));
}

}  // namespace

VOSK_FAMILY(GuildExchange) {
    VOSK_ROUTE(kGame, C2S_GuildItem_Exchange_SellRegist, Register);
    VOSK_ROUTE(kGame, C2S_GuildItem_Exchange_Buy, Buy);
    VOSK_ROUTE(kGame, C2S_GuildItem_Exchange_SellRegistCancel, Cancel);
    VOSK_ROUTE(kGame, C2S_GuildItem_Exchange_ListInfo, TellListings);
    VOSK_ROUTE(kGame, C2S_GuildItem_Exchange_History, TellHistory);
}

}  // namespace vosk::sandbox
