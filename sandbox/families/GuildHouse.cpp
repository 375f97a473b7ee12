// The guild houses, rented and extended by the guild's managers.

#include "sandbox/Sandbox.h"
#include "sandbox/families/Families.h"
#include "sandbox/rules/GuildBenefits.h"
#include "wire/GuildContentMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void List(Session& session) {
    session.Reply(S2C_Guild_House_List_Send, ListGuildHouses(session.GetWorld(), *session.player));
}

// The end time starts at 0 and is filled in by RentGuildHouse, so a refusal that doesn't set it
// sends 0. Extending a rent has no route of its own here; the table below knows only the list and
// this request.
void Rent(Session& session, int32_t houseTID) {
    int64_t endTime = 0;
    const GuildHouseBuyResult result = RentGuildHouse(session.GetWorld(), *session.player, houseTID, endTime);
    session.Reply(S2C_Guild_House_Buy_Send, static_cast<uint8_t>(result), houseTID, endTime);
}

}  // namespace

VOSK_FAMILY(GuildHouse) {
    VOSK_ROUTE(kGame, C2S_Guild_House_List, List);
    VOSK_ROUTE(kGame, C2S_Guild_House_Buy, Rent);
}

}  // namespace vosk::sandbox
