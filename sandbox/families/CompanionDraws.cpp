// Companion draws: the pending draws of dolls and cards, redrawn at the retry price while time is left, or kept.
// The boxes are opened where items are used, and the shop's draws where goods are bought.

#include "sandbox/rules/CompanionDraws.h"

#include <algorithm>

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/CompanionMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void TellPendingDolls(Session& session) {
    session.Reply(S2C_MagicDollTempInven_Send, ListPending(*session.player, CompanionKind::kDoll));
}

void TellPendingCards(Session& session) {
    session.Reply(S2C_TransformCard_TempInven_Send, ListPending(*session.player, CompanionKind::kCard));
}

template <class Writer>
void RerollFor(Session& session, CompanionKind kind, Writer writer, int64_t uid) {
    Player& player = *session.player;
    const std::optional<RerollResult> result = Reroll(session.GetWorld(), player, kind, uid);
    // An unknown draw is answered with nothing.
    if (!result) return;
    for (const MagicDollTempInfo& draw : ListPending(player, kind)) {
        if (draw._uid == uid) session.Reply(writer, Code(*result), draw);
    }
}

void RerollDoll(Session& session, int64_t uid) {
    RerollFor(session, CompanionKind::kDoll, S2C_MagicDollTemp_Change_Send, uid);
}

void RerollCard(Session& session, int64_t uid) {
    RerollFor(session, CompanionKind::kCard, S2C_TransformCardTemp_Change_Send, uid);
}

void KeepDoll(Session& session, int64_t uid) {
    if (const MagicDollInfo* stack = KeepPending(session.GetWorld(), *session.player, CompanionKind::kDoll, uid)) {
        session.Reply(S2C_MagicDollTemp_Confirm_Send, uid, *stack);
    }
}

void KeepCard(Session& session, int64_t uid) {
    if (const MagicDollInfo* stack = KeepPending(session.GetWorld(), *session.player, CompanionKind::kCard, uid)) {
        session.Reply(S2C_TransformCardTemp_Confirm_Send, uid, *stack);
    }
}

}  // namespace

VOSK_FAMILY(CompanionDraws) {
    VOSK_ROUTE(kGame, C2S_MagicDollTempInven, TellPendingDolls);
    VOSK_ROUTE(kGame, C2S_TransformCard_TempInven, TellPendingCards);
    VOSK_ROUTE(kGame, C2S_MagicDollTemp_Change, RerollDoll);
    VOSK_ROUTE(kGame, C2S_TransformCardTemp_Change, RerollCard);
    VOSK_ROUTE(kGame, C2S_MagicDollTemp_Confirm, KeepDoll);
    VOSK_ROUTE(kGame, C2S_TransformCardTemp_Confirm, KeepCard);
}

}  // namespace vosk::sandbox
