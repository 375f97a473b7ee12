// Companion dolls and transformation cards: the owned stacks, summoning, transforming, the basic choices and locks.

#include "sandbox/rules/Companions.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "sandbox/rules/CompanionSynthesis.h"
#include "wire/CompanionMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// The synthesis failure counters travel with the list of stacks, so the client learns both from
// one query. TellCards does the same for cards.
void TellDolls(Session& session) {
    const auto& fails = FailCounts(*session.player, CompanionKind::kDoll);
    session.Reply(S2C_MagicDollInven_Send, ListCompanions(*session.player, CompanionKind::kDoll), fails[0], fails[1],
                  fails[2]);
}

void TellCards(Session& session) {
    const auto& fails = FailCounts(*session.player, CompanionKind::kCard);
    session.Reply(S2C_TransformCard_Inven_Send, ListCompanions(*session.player, CompanionKind::kCard), fails[0],
                  fails[1], fails[2]);
}

void Summon(Session& session, int64_t scrollUID, int32_t tableID) {
    Player& player = *session.player;
    const SummonResult result = SummonDoll(session.GetWorld(), player, scrollUID, tableID);
    // The scroll count is read after SummonDoll has returned, so it already reflects a scroll that
    // was used up. It is sent with every result, which lets the client correct its count after a
    // refusal too.
    session.Reply(S2C_Summon_MagicDoll_Send, Code(result), tableID, scrollUID, ScrollCount(player, scrollUID));
}

void SetBasicDoll(Session& session, int32_t tableID) {
    Player& player = *session.player;
    // Only a doll the character owns can become the basic one. The reply carries the stored
    // choice, not the requested one: with doll 10 chosen and a request for an unowned 20, the
    // answer is 10.
    if (player.dolls.contains(tableID)) player.info._summonTID = tableID;
    session.Reply(S2C_Change_SummonmagicDoll_Send, player.info._summonTID);
}

void UseTransformScroll(Session& session, int32_t tableID, int64_t scrollUID) {
    Player& player = *session.player;
    const TransformResult result = Transform(session.GetWorld(), player, tableID, scrollUID);
    // As in Summon, the count is asked for only after the rule has run, and the reply goes out
    // whatever the result.
    session.Reply(S2C_Use_TransformScroll_Send, Code(result), scrollUID, ScrollCount(player, scrollUID));
}

void SetBasicCard(Session& session, int32_t tableID) {
    Player& player = *session.player;
    // The same rule as for the basic doll, checked against the owned cards: an unowned card
    // changes nothing, and the reply repeats the choice that still holds.
    if (player.cards.contains(tableID)) player.info._autoTransformID = tableID;
    session.Reply(S2C_Set_AutoTransformID_Send, player.info._autoTransformID);
}

void SetShowOriginal(Session& session, bool isShowOriginal) {
    Player& player = *session.player;
    player.info._isTransformShowOriginal = isShowOriginal;
    session.Reply(S2C_Transform_SetShowTransformOriginal_Send, isShowOriginal);
    // Comes after the flag is stored, so that whatever is announced about the character is taken
    // from the new setting.
    session.GetWorld().Announce(player);
}

void LockDoll(Session& session, int32_t tableID) {
    // The request names no wanted state, so sending it twice undoes it. The reply therefore
    // reports the lock as it is after the toggle, and a null stack gets no reply at all.
    if (const MagicDollInfo* stack = ToggleCompanionLock(*session.player, CompanionKind::kDoll, tableID)) {
        session.Reply(S2C_MagicDoll_Lock_Send, tableID, stack->_isLock);
    }
}

void LockCard(Session& session, int32_t tableID) {
    if (const MagicDollInfo* stack = ToggleCompanionLock(*session.player, CompanionKind::kCard, tableID)) {
        session.Reply(S2C_TransformCard_Lock_Send, tableID, stack->_isLock);
    }
}

}  // namespace

VOSK_FAMILY(Companions) {
    VOSK_ROUTE(kGame, C2S_MagicDollInven, TellDolls);
    VOSK_ROUTE(kGame, C2S_TransformCard_Inven, TellCards);
    VOSK_ROUTE(kGame, C2S_Summon_MagicDoll, Summon);
    VOSK_ROUTE(kGame, C2S_Change_SummonmagicDoll, SetBasicDoll);
    VOSK_ROUTE(kGame, C2S_Use_TransformScroll, UseTransformScroll);
    VOSK_ROUTE(kGame, C2S_Set_AutoTransformID, SetBasicCard);
    VOSK_ROUTE(kGame, C2S_Transform_SetShowTransformOriginal, SetShowOriginal);
    VOSK_ROUTE(kGame, C2S_MagicDoll_Lock, LockDoll);
    VOSK_ROUTE(kGame, C2S_TransformCard_Lock, LockCard);
}

}  // namespace vosk::sandbox
