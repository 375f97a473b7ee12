// Dissolving gear into materials.

#include "sandbox/rules/Dissolve.h"

#include "sandbox/Player.h"
#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/UpgradeMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void DissolveItems(Session& session, const std::vector<int64_t>& uids) {
    const DissolveResult result = Dissolve(session.GetWorld(), *session.player, uids);
    // One result covers the whole request: on success every requested uid is sent back as
    // dissolved, and with any other result the list is empty, so the client never sees a partial
    // success.
    session.Reply(S2C_Item_Dissolution_Send, Code(result),
                  result == DissolveResult::kSuccess ? uids : std::vector<int64_t>{});
}

}  // namespace

VOSK_FAMILY(Dissolve) { VOSK_ROUTE(kGame, C2S_Item_Dissolution, DissolveItems); }

}  // namespace vosk::sandbox
