// Buying back what a death took: the lists of lost experience and items, and their restores. The wait queue sends
// one request at a time, so each answer follows its request.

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

}  // namespace

VOSK_FAMILY(Restore) {
    VOSK_ROUTE(kGame, C2S_Death_Penalty_ExpList, TellLostExp);
    VOSK_ROUTE(kGame, C2S_Death_Penalty_ItemList, TellLostItems);
    VOSK_ROUTE(kGame, C2S_Death_Penalty_RestoreExp, BuyBackExp);
    VOSK_ROUTE(kGame, C2S_Death_Penalty_RestoreItem, BuyBackItem);
}

}  // namespace vosk::sandbox
