// The guild shop's buffs, bought for the guild's points.

#include "sandbox/Sandbox.h"
#include "sandbox/families/Families.h"
#include "sandbox/rules/GuildBenefits.h"
#include "wire/GuildContentMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void List(Session& session) {
    session.Reply(S2C_Guild_BuffShop_List_Send, ListGuildBuffs(session.GetWorld(), *session.player));
}

// BuyGuildBuff reports through two references besides its result: state, of which only the buy
// count and end time are sent, and the guild's points. The points start at 0, which is what the
// client sees if the rule leaves them alone.
void Buy(Session& session, int32_t shopTID) {
    GuildBuffShopInfo state;
    int64_t guildPoint = 0;
    const GuildBuffBuyResult result = BuyGuildBuff(session.GetWorld(), *session.player, shopTID, state, guildPoint);
    session.Reply(S2C_Guild_BuffShop_Buy_Send, static_cast<uint8_t>(result), shopTID, state._buyCount, state._endTime,
                  guildPoint);
}

}  // namespace

VOSK_FAMILY(GuildBuffs) {
    VOSK_ROUTE(kGame, C2S_Guild_BuffShop_List, List);
    VOSK_ROUTE(kGame, C2S_Guild_BuffShop_Buy, Buy);
}

}  // namespace vosk::sandbox
