// Buying back what a death took: the lists of lost experience and items, and their restores; and the restore event,
// which gives back templates, cards and dolls for tickets. The wait queue sends one request at a time, so each answer
// follows its request.

#include "sandbox/rules/Restore.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/QuestMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void TellLostExp(Session& session) {
    Player& player = *session.player;
    session.Reply(S2C_Death_Penalty_ExpList_Send, FreeRestoresLeft(player), ListLostExp(player));
}

void TellLostItems(Session& session) { session.Reply(S2C_Death_Penalty_ItemList_Send, ListLostItems(*session.player)); }

void BuyBackExp(Session& session, int64_t expUID, uint8_t restoreType) {
    Player& player = *session.player;
    const RestoreExpResult result = RestoreExp(session.GetWorld(), player, expUID, restoreType);
    session.Reply(S2C_Death_Penalty_RestoreExp_Send, Code(result), FreeRestoresLeft(player));
}

void BuyBackItem(Session& session, int64_t itemUID, uint8_t restoreType) {
    session.Reply(S2C_Death_Penalty_RestoreItem_Send,
                  Code(RestoreItem(session.GetWorld(), *session.player, itemUID, restoreType)));
}

void TellEventGrades(Session& session) {
    const Player& player = *session.player;
    // Asked for without the wait queue: a notice, not a reply.
    session.Send(S2C_Event_Restore_Info_Send, RestorableCardGrade(player), RestorableDollGrade(player));
}

void TellRestorable(Session& session) {
    session.Reply(S2C_Event_Restore_ItemList_Send, ListRestorable(*session.player));
}

void EventRestoreItem(Session& session, int32_t restoreItemTID) {
    TicketLeft left;
    const EventRestoreResult result = RestoreEventItem(session.GetWorld(), *session.player, restoreItemTID, left);
    session.Reply(S2C_Event_Restore_Item_Send, Code(result), restoreItemTID, left.uid, left.count);
}

void EventRestoreDoll(Session& session) {
    TicketLeft left;
    const EventRestoreResult result = RestoreEventCompanion(session.GetWorld(), *session.player, true, left);
    session.Reply(S2C_Event_Restore_Pet_Send, Code(result), left.uid, left.count);
}

void EventRestoreCard(Session& session) {
    TicketLeft left;
    const EventRestoreResult result = RestoreEventCompanion(session.GetWorld(), *session.player, false, left);
    session.Reply(S2C_Event_Restore_TC_Send, Code(result), left.uid, left.count);
}

}  // namespace

VOSK_FAMILY(Restore) {
    VOSK_ROUTE(kGame, C2S_Death_Penalty_ExpList, TellLostExp);
    VOSK_ROUTE(kGame, C2S_Death_Penalty_ItemList, TellLostItems);
    VOSK_ROUTE(kGame, C2S_Death_Penalty_RestoreExp, BuyBackExp);
    VOSK_ROUTE(kGame, C2S_Death_Penalty_RestoreItem, BuyBackItem);
    VOSK_ROUTE(kGame, C2S_Event_Restore_Info, TellEventGrades);
    VOSK_ROUTE(kGame, C2S_Event_Restore_ItemList, TellRestorable);
    VOSK_ROUTE(kGame, C2S_Event_Restore_Item, EventRestoreItem);
    VOSK_ROUTE(kGame, C2S_Event_Restore_Pet, EventRestoreDoll);
    VOSK_ROUTE(kGame, C2S_Event_Restore_TC, EventRestoreCard);
}

}  // namespace vosk::sandbox
