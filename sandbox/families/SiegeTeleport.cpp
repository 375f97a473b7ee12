// The teleports into a siege: paying for an assembly point, before the map teleport takes the player there.

#include "sandbox/rules/SiegeTeleport.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Families.h"
#include "wire/GuildContentMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void Teleport(Session& session, int32_t siegeTID, int32_t teleportTID) {
    const SiegeTeleportResult result = PayForSiegeTeleport(session.GetWorld(), *session.player, siegeTID, teleportTID);
    session.Reply(S2C_SIege_Teleport_Send, static_cast<uint8_t>(result));
}

}  // namespace

VOSK_FAMILY(SiegeTeleport) { VOSK_ROUTE(kGame, C2S_SIege_Teleport, Teleport); }

}  // namespace vosk::sandbox
