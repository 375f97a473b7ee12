// The scenario line. As on the main line, the client waits for the fresh record that the rules push.

#include "sandbox/rules/Scenario.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "sandbox/rules/Travel.h"
#include "wire/QuestMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void TellScenario(Session& session) {
    // The record is worked out from the world and the player, where the main line sends the
    // player's stored quest as it is.
    session.Reply(S2C_ScenarioQuestInfo_Send, ScenarioRecord(session.GetWorld(), *session.player));
}

// An action that is neither accept nor reward is ignored without an answer.
void Act(Session& session, uint8_t action) {
    if (action == kQuestActionType_Accept) AcceptScenarioQuest(session.GetWorld(), *session.player);
    if (action == kQuestActionType_GetReward) TakeScenarioReward(session.GetWorld(), *session.player);
}

// The scenario line has its own clearing rule and does not go through AdvanceQuest, so progress on
// one line is not reported to the other from here.
void Clear(Session& session) { ClearScenarioQuest(session.GetWorld(), *session.player); }

void TeleportToScenario(Session& session) {
    World& world = session.GetWorld();
    const ScenarioQuestTableData* quest = CurrentScenarioQuest(world, *session.player);
    // A player with no current scenario quest gets kNoSuchTrip, and the null row is not read.
    const auto result = quest ? TakeTrip(world, *session.player, quest->TeleportInfoTID) : TripResult::kNoSuchTrip;
    // The code is narrowed to one byte, unlike in the main line's teleport reply, so the trip
    // results must stay within 0 to 255.
    session.Reply(S2C_ScenarioQuest_Teleport_Send, static_cast<uint8_t>(Code(result)));
}

}  // namespace

VOSK_FAMILY(Scenario) {
    VOSK_ROUTE(kGame, C2S_ScenarioQuestInfo, TellScenario);
    VOSK_ROUTE(kGame, C2S_ScenarioQuestAction, Act);
    VOSK_ROUTE(kGame, C2S_ScenarioQuestClear, Clear);
    VOSK_ROUTE(kGame, C2S_ScenarioQuest_Teleport, TeleportToScenario);
}

}  // namespace vosk::sandbox
