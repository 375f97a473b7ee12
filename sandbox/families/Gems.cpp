// Gems: enchanting them, re-rolling their options and ranking them up. They are put on and taken off as any gear.

#include "sandbox/rules/Gems.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Families.h"
#include "wire/UpgradeMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// Enchant.cpp has a handler of the same name; the unnamed namespace keeps the two apart.
void Enchant(Session& session, int64_t gemUID, int64_t scrollUID) {
    const GemOutcome outcome = EnchantGem(session.GetWorld(), *session.player, gemUID, scrollUID);
    session.Reply(S2C_Item_GemStoneEnchant_Send, outcome.result, outcome.item, scrollUID, outcome.scrollCount);
}

void Reproduce(Session& session, int64_t gemUID, int64_t scrollUID, bool lock1, bool lock2, bool lock3, bool lock4,
               bool lock5) {
    const GemOutcome outcome =
        ReproduceGem(session.GetWorld(), *session.player, gemUID, scrollUID, {lock1, lock2, lock3, lock4, lock5});
    session.Reply(S2C_Item_GemStoneReproduction_Send, outcome.result, outcome.item, scrollUID, outcome.scrollCount);
}

void RankUp(Session& session, int64_t gemUID, int64_t material0, int64_t material1, int64_t material2) {
    const RankUpOutcome outcome =
        RankUpGem(session.GetWorld(), *session.player, gemUID, {material0, material1, material2});
    session.Reply(S2C_Item_GemStoneRankUp_Send, outcome.result, outcome.item, material0, material1, material2);
}

}  // namespace

VOSK_FAMILY(Gems) {
    VOSK_ROUTE(kGame, C2S_Item_GemStoneEnchant, Enchant);
    VOSK_ROUTE(kGame, C2S_Item_GemStoneReproduction, Reproduce);
    VOSK_ROUTE(kGame, C2S_Item_GemStoneRankUp, RankUp);
}

}  // namespace vosk::sandbox
