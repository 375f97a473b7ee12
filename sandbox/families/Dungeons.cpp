// Timed dungeons: the groups' allowances and the entry.

#include "sandbox/rules/Dungeons.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/WorldMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// The allowances are worked out anew for each request and nothing is kept here, so the client gets
// them as they stand at that moment.
void TellDungeonTimes(Session& session) {
    session.Reply(S2C_DungeonTimeInfoList_Send, DungeonTimes(session.GetWorld(), *session.player));
}

void Enter(Session& session, int32_t dungeonTID) {
    const auto result = EnterDungeon(session.GetWorld(), *session.player, dungeonTID);
    // Carries only the result code; whatever EnterDungeon itself sends to the client goes out
    // before it.
    session.Reply(S2C_Dungeon_Teleport_Send, Code(result));
}

}  // namespace

VOSK_FAMILY(Dungeons) {
    VOSK_ROUTE(kGame, C2S_DungeonTimeInfoList, TellDungeonTimes);
    VOSK_ROUTE(kGame, C2S_Dungeon_Teleport, Enter);
}

}  // namespace vosk::sandbox
