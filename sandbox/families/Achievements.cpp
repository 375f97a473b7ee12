// Achievements: the list and the rewards of reached stages.

#include "sandbox/rules/Achievements.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/QuestMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// `session.player` is used unchecked here and below; both requests are routed only in `kGame`,
// where it is set.
void List(Session& session) {
    session.Reply(S2C_Achievement_List_Send, Achievements(session.GetWorld(), *session.player));
}

// The stage is sent back with each result, refusals included, so the client can tell which reward
// the answer is about.
void TakeReward(Session& session, int32_t stageID) {
    const AchievementRewardResult result = TakeAchievementReward(session.GetWorld(), *session.player, stageID);
    session.Reply(S2C_Achievement_GetReward_Send, Code(result), stageID);
}

}  // namespace

VOSK_FAMILY(Achievements) {
    VOSK_ROUTE(kGame, C2S_Achievement_List, List);
    VOSK_ROUTE(kGame, C2S_Achievement_GetReward, TakeReward);
}

}  // namespace vosk::sandbox
