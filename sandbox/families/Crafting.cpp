// Crafting: the count made under a recipe's limit, and the crafts themselves.

#include "sandbox/rules/Crafting.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Families.h"
#include "wire/UpgradeMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void TellCraftsMade(Session& session, int32_t tableID) {
    session.Reply(S2C_Item_Create_LimitCreateCount_Send, tableID,
                  CraftsMade(session.GetWorld(), *session.account, *session.player, tableID));
}

void Create(Session& session, int32_t tableID, int32_t makeCount, const std::vector<uint8_t>& materialIdxs) {
    // The item changes go out as the crafts are made, before this reply.
    session.Reply(S2C_Item_Create_Send, tableID,
                  Craft(session.GetWorld(), *session.account, *session.player, tableID, makeCount, materialIdxs));
}

}  // namespace

VOSK_FAMILY(Crafting) {
    VOSK_ROUTE(kGame, C2S_Item_Create_LimitCreateCount, TellCraftsMade);
    VOSK_ROUTE(kGame, C2S_Item_Create, Create);
}

}  // namespace vosk::sandbox
