// Parties: forming, invitations, leaving, removal, the lead and the loot rule.

#include "sandbox/rules/Party.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// The parties belong to the sandbox, not to a session, so the handlers of different players work
// on the same object.
Parties& PartiesOf(Session& session) { return session.sandbox.GetParties(); }

void Create(Session& session, uint8_t itemGetType) {
    session.Reply(S2C_Party_Create_Send, Code(PartiesOf(session).Create(*session.player, itemGetType)));
}

void Invite(Session& session, const std::string& nickname) {
    session.Reply(S2C_Party_Invite_Send, Code(PartiesOf(session).Invite(*session.player, nickname)));
}

void Answer(Session& session, int64_t partyUID, bool isAccept) {
    const AnswerResult result = PartiesOf(session).Answer(*session.player, partyUID, isAccept);
    // An accept and a reject both count as handled and get no reply from here. Only the other
    // results, where the answer could not be applied, are reported with their code.
    if (result != AnswerResult::kAccept && result != AnswerResult::kReject) {
        session.Reply(S2C_Party_AnswerInvite_Send, Code(result));
    }
}

void Ban(Session& session, int64_t chrUID) {
    // The target's UID goes back whatever the result, so a refusal also names the character it was
    // about.
    session.Reply(S2C_Party_Ban_Send, Code(PartiesOf(session).Ban(*session.player, chrUID)), chrUID);
}

void ChangeMaster(Session& session, int64_t chrUID) {
    const PartyChangeResult result = PartiesOf(session).ChangeMaster(*session.player, chrUID);
    // Success is silent here; a refusal returns its code with the character that was proposed.
    if (result != PartyChangeResult::kSuccess) session.Reply(S2C_Party_Change_PartyMaster_Send, Code(result), chrUID);
}

void ChangeItemGetType(Session& session, uint8_t itemGetType) {
    Parties& parties = PartiesOf(session);
    if (!parties.ChangeItemGetType(*session.player, itemGetType)) {
        // A refused change answers with code 1 and the rule read back from the parties, not the
        // one requested, so the client can return to the value in force. A change that succeeds
        // gets no reply from this handler.
        session.Reply(S2C_Party_Change_ItemGetType_Send, uint8_t{1}, parties.ItemGetType(*session.player));
    }
}

}  // namespace

VOSK_FAMILY(Party) {
    VOSK_ROUTE(kGame, C2S_Party_Create, Create);
    VOSK_ROUTE(kGame, C2S_Party_Invite, Invite);
    VOSK_ROUTE(kGame, C2S_Party_AnswerInvite, Answer);
    // For this request and the next the handler sends nothing itself and leaves any answer to the
    // parties.
    VOSK_ROUTE(kGame, C2S_Party_Info, [](Session& session) { PartiesOf(session).TellInfo(*session.player); });
    VOSK_ROUTE(kGame, C2S_Party_Leave, [](Session& session) { PartiesOf(session).Leave(*session.player); });
    VOSK_ROUTE(kGame, C2S_Party_Ban, Ban);
    VOSK_ROUTE(kGame, C2S_Party_Change_PartyMaster, ChangeMaster);
    VOSK_ROUTE(kGame, C2S_Party_Change_ItemGetType, ChangeItemGetType);
}

}  // namespace vosk::sandbox
