// Grace: the step of every group, and level-ups.

#include "sandbox/rules/Grace.h"

#include "sandbox/Player.h"
#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/UpgradeMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void List(Session& session) { session.Reply(S2C_Grace_Info_List_Send, ListGrace(session.GetWorld(), *session.player)); }

// The material's UID and count in the reply come from what LevelUpGrace hands back, not from the
// request, so the client sees the state the rule reports. Refusals and successes share this one
// path; only the code in front tells them apart.
void LevelUp(Session& session, int32_t groupID, int64_t materialItemUID, int32_t rate) {
    const GraceLevelUp reply = LevelUpGrace(session.GetWorld(), *session.player, groupID, materialItemUID, rate);
    session.Reply(S2C_Grace_LevelUp_Send, Code(reply.result), reply.materialUID, reply.materialCount, reply.info);
}

}  // namespace

VOSK_FAMILY(Grace) {
    VOSK_ROUTE(kGame, C2S_Grace_Info_List, List);
    VOSK_ROUTE(kGame, C2S_Grace_LevelUp, LevelUp);
}

}  // namespace vosk::sandbox
