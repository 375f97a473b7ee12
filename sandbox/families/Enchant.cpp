// Enchanting: one item with one scroll, or several with one kind of scroll.

#include "sandbox/rules/Enchant.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Families.h"
#include "wire/UpgradeMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// Answers every attempt, failed ones included. The scroll's uid is repeated from the request, next
// to the count that the rule reports for it.
void Enchant(Session& session, int64_t equipItemUID, int64_t stoneItemUID) {
    const EnchantOutcome outcome = EnchantItem(session.GetWorld(), *session.player, equipItemUID, stoneItemUID);
    session.Reply(S2C_Item_Enchant_Send, outcome.result, outcome.item, stoneItemUID, outcome.stoneCount);
}

void EnchantMany(Session& session, const std::vector<int64_t>& equipItemUID, int64_t stoneItemUID) {
    // The whole batch draws on one scroll stack, so the reply has a row list for the items but a
    // single scroll count, which holds for the end of the batch.
    const MultipleEnchantOutcome outcome =
        EnchantItems(session.GetWorld(), *session.player, equipItemUID, stoneItemUID);
    session.Reply(S2C_Item_Enchant_Multiple_Send, outcome.rows, stoneItemUID, outcome.stoneCount);
}

}  // namespace

VOSK_FAMILY(Enchant) {
    VOSK_ROUTE(kGame, C2S_Item_Enchant, Enchant);
    VOSK_ROUTE(kGame, C2S_Item_Enchant_Multiple, EnchantMany);
}

}  // namespace vosk::sandbox
