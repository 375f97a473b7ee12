// Missions: the list, their rewards and clearing one at once for its price.

#include "sandbox/rules/Missions.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/QuestMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// The list is built by the rule from the world and the player on each request; this handler keeps
// no copy.
void List(Session& session) { session.Reply(S2C_Mission_List_Send, Missions(session.GetWorld(), *session.player)); }

void TakeReward(Session& session, int32_t missionID) {
    const MissionRewardResult result = TakeMissionReward(session.GetWorld(), *session.player, missionID);
    session.Reply(S2C_Mission_GetReward_Send, Code(result), missionID);
}

void ClearNow(Session& session, int32_t missionID) {
    // Only the ID is filled in and the other fields start at their defaults, so a refusal that
    // leaves the record untouched still tells the client which mission it asked about.
    MissionInfo cleared{.tableID = missionID};
    const MissionClearResult result = ClearMissionNow(session.GetWorld(), *session.player, missionID, cleared);
    // Sent after the rule has run, because the rule fills the record in through its last
    // parameter.
    session.Reply(S2C_Mission_Immediately_Clear_Send, Code(result), cleared);
}

}  // namespace

VOSK_FAMILY(Missions) {
    VOSK_ROUTE(kGame, C2S_Mission_List, List);
    VOSK_ROUTE(kGame, C2S_Mission_GetReward, TakeReward);
    VOSK_ROUTE(kGame, C2S_Mission_Immediately_Clear, ClearNow);
}

}  // namespace vosk::sandbox
