// The castles: their records, the guilds that entered their sieges, the declarations, and the lords' tax.

#include "sandbox/rules/Siege.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Families.h"
#include "wire/GuildContentMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void TellCastles(Session& session) { session.Reply(S2C_Siege_Info_Send, CastleRecords(session.GetWorld())); }

void TellEntries(Session& session, int32_t siegeTID) {
    // An unknown castle is not an error to the client: it gets the ID it asked for with an empty
    // list.
    const Castle* castle = FindCastle(session.GetWorld(), siegeTID);
    session.Reply(S2C_Siege_Entry_List_Send, siegeTID, castle ? castle->entries : std::vector<SiegeEntryGuildInfo>{});
}

void Declare(Session& session, int32_t siegeTID) {
    World& world = session.GetWorld();
    // The declaration comes before the castle's entries are read, so on success the list sent back
    // is the one that the declaration left. Reading it earlier could miss the guild that has just
    // entered.
    const SiegeDeclareResult result = DeclareOnCastle(world, *session.player, siegeTID);
    const Castle* castle = FindCastle(world, siegeTID);
    // The list is filled only on success and stays empty on a refusal. The conditional yields a
    // copy, as its other branch is a temporary vector.
    session.Reply(
        S2C_Siege_Entry_JoinRequest_Send, static_cast<uint8_t>(result), siegeTID,
        result == SiegeDeclareResult::kSuccess && castle ? castle->entries : std::vector<SiegeEntryGuildInfo>{});
}

void ChangeTax(Session& session, int32_t siegeTID, uint8_t changeTaxRate) {
    const SiegeTaxChangeResult result = ChangeExchangeTax(session.GetWorld(), *session.player, siegeTID, changeTaxRate);
    // The rate returned is the one requested, even on a refusal, so only the result tells whether
    // it took effect.
    session.Reply(S2C_Siege_ChangeExchangeTaxRate_Send, static_cast<uint8_t>(result), siegeTID, changeTaxRate);
}

void TellTaxPaid(Session& session, int32_t siegeTID) {
    const Castle* castle = FindCastle(session.GetWorld(), siegeTID);
    // As with the entries, a castle that is not found gives an empty list under the requested ID.
    session.Reply(S2C_Siege_TaxPaidInfo_Send, siegeTID, castle ? castle->taxPaid : std::vector<SiegeTaxPaidInfo>{});
}

}  // namespace

VOSK_FAMILY(Siege) {
    VOSK_ROUTE(kGame, C2S_Siege_Info, TellCastles);
    VOSK_ROUTE(kGame, C2S_Siege_Entry_List, TellEntries);
    VOSK_ROUTE(kGame, C2S_Siege_Entry_JoinRequest, Declare);
    VOSK_ROUTE(kGame, C2S_Siege_ChangeExchangeTaxRate, ChangeTax);
    VOSK_ROUTE(kGame, C2S_Siege_TaxPaidInfo, TellTaxPaid);
}

}  // namespace vosk::sandbox
