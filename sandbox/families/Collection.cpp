// Item collections: what each character has registered, and registering.

#include "sandbox/rules/Collection.h"

#include "sandbox/Player.h"
#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/UpgradeMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// Gives one record per entry in the map, so a character with nothing registered still gets a
// reply, with an empty list.
void TellCollections(Session& session) {
    std::vector<ItemCollectionInfo> records;
    for (const auto& [tableID, mask] : session.player->itemCollections) {
        records.push_back({.tableID = tableID, .collectionData = mask});
    }
    session.Reply(S2C_Item_Collection_Info_Send, records);
}

// The reply goes out whatever RegisterToCollection decides: the result code tells the outcome, and
// the mask that came back with it travels along even when the code is a refusal.
void Register(Session& session, int32_t tableID, uint8_t slot, int64_t uid) {
    const Registered done = RegisterToCollection(session.GetWorld(), *session.player, tableID, slot, uid);
    session.Reply(S2C_Item_Collection_Regist_Send, Code(done.result), tableID, done.mask);
}

}  // namespace

VOSK_FAMILY(Collection) {
    VOSK_ROUTE(kGame, C2S_Item_Collection_Info, TellCollections);
    VOSK_ROUTE(kGame, C2S_Item_Collection_Regist, Register);
}

}  // namespace vosk::sandbox
