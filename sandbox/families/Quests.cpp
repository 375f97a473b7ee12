// The main quest line. The client handles no reply to an action; it waits for the fresh record that the rules push.

#include "sandbox/rules/Quests.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "sandbox/rules/Travel.h"
#include "wire/QuestMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void TellQuest(Session& session) { session.Reply(S2C_QuestInfo_Send, session.player->quest); }

// A value that is neither of the two actions does nothing and draws no answer, and the results of
// both rules are not looked at here.
void Act(Session& session, uint8_t action) {
    if (action == kQuestActionType_Accept) AcceptQuest(session.GetWorld(), *session.player);
    if (action == kQuestActionType_GetReward) TakeQuestReward(session.GetWorld(), *session.player);
}

// This reports plain progress; talking to an NPC advances the same quest through the same rule,
// but with its own clear type and the NPC's ID.
void Clear(Session& session) { AdvanceQuest(session.GetWorld(), *session.player, kMissionClearType_Progress); }

void TeleportToQuest(Session& session) {
    World& world = session.GetWorld();
    const QuestTableData* quest = CurrentQuest(world, *session.player);
    // Without a current quest there is no row to take a destination from, so the trip is not tried
    // and the client gets kNoSuchTrip. The destination comes from the quest's row, not from the
    // request.
    const auto result = quest ? TakeTrip(world, *session.player, quest->TeleportInfoTID) : TripResult::kNoSuchTrip;
    session.Reply(S2C_Quest_Teleport_Send, Code(result));
}

}  // namespace

VOSK_FAMILY(Quests) {
    VOSK_ROUTE(kGame, C2S_QuestInfo, TellQuest);
    VOSK_ROUTE(kGame, C2S_QuestAction, Act);
    VOSK_ROUTE(kGame, C2S_QuestClear, Clear);
    VOSK_ROUTE(kGame, C2S_Quest_Teleport, TeleportToQuest);
}

}  // namespace vosk::sandbox
