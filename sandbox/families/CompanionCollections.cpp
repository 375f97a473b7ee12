// Doll and card collections: what each character has registered, and registering an owned doll or card.

#include "companions/collection/CompanionCollectionTables.h"
#include "sandbox/Player.h"
#include "sandbox/Sandbox.h"
#include "sandbox/families/Families.h"
#include "sandbox/rules/Companions.h"
#include "wire/CompanionMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// Serves dolls and cards alike, since both replies take the same record type. The map is ordered,
// so the records go out by ascending tableID, and an empty map gives an empty list.
std::vector<MagicDollCollectionInfo> Records(const std::map<int32_t, uint8_t>& masks) {
    std::vector<MagicDollCollectionInfo> records;
    for (const auto& [tableID, mask] : masks) records.push_back({.tableID = tableID, .collectionData = mask});
    return records;
}

/// Fills the slot with an owned stack of exactly the slot's template; the stack stays owned. A slot already filled
/// is accepted again. Returns the collection's whole mask, or nothing for a collection that does not exist.
template <class Row>
std::optional<uint8_t> Register(World& world, const std::map<int32_t, MagicDollInfo>& stacks,
                                std::map<int32_t, uint8_t>& masks, int32_t tableID, uint8_t slot, int64_t uid) {
    const Row* row = world.data.Find<Row>(tableID);
    if (!row) return std::nullopt;
    // Looks the mask up with find instead of operator[], so a refused request leaves no zero entry
    // in the map, which Records would then list as a collection.
    const auto current = [&]() -> uint8_t {
        const auto found = masks.find(tableID);
        return found == masks.end() ? 0 : found->second;
    };
    // Has to come before Members[slot] is read below. A slot past the end is no error to the
    // caller: it gets the mask unchanged.
    if (slot >= row->Members.size()) return current();
    const auto owned = stacks.find(row->Members[slot]);
    // The stack found under the slot's template must also carry the uid the client named and hold
    // at least one item. Any miss returns the mask as it stands.
    if (owned == stacks.end() || owned->second._uid != uid || owned->second._itemCount <= 0) return current();
    // Creates the entry at zero on the first registration in this collection, which is why it
    // waits until every check has passed.
    uint8_t& mask = masks[tableID];
    // Each slot is one bit: with slots 0 and 2 filled the mask is 5, and registering slot 1 makes
    // it 5 | 2 = 7. The shift and the or work in int, hence the cast back to a byte.
    mask = static_cast<uint8_t>(mask | 1 << slot);
    return mask;
}

void TellDollCollections(Session& session) {
    session.Reply(S2C_MagicDoll_Collection_Info_Send, Records(session.player->dollCollections));
}

void TellCardCollections(Session& session) {
    session.Reply(S2C_TransformCard_Collection_Info_Send, Records(session.player->cardCollections));
}

void RegisterDoll(Session& session, int32_t tableID, uint8_t slot, int64_t uid) {
    Player& player = *session.player;
    const auto mask = Register<MagicDollCollectionTableData>(session.GetWorld(), player.dolls, player.dollCollections,
                                                             tableID, slot, uid);
    // Only an unknown collection goes unanswered. A refused registration gets the same message as
    // a successful one, and the client can tell them apart only by the mask.
    if (mask) session.Reply(S2C_MagicDoll_Collection_Regist_Send, tableID, *mask);
}

void RegisterCard(Session& session, int32_t tableID, uint8_t slot, int64_t uid) {
    Player& player = *session.player;
    const auto mask = Register<TransformCollectionTableData>(session.GetWorld(), player.cards, player.cardCollections,
                                                             tableID, slot, uid);
    if (mask) session.Reply(S2C_TransformCard_Collection_Regist_Send, tableID, *mask);
}

}  // namespace

VOSK_FAMILY(CompanionCollections) {
    VOSK_ROUTE(kGame, C2S_MagicDoll_Collection_Info, TellDollCollections);
    VOSK_ROUTE(kGame, C2S_TransformCard_Collection_Info, TellCardCollections);
    VOSK_ROUTE(kGame, C2S_MagicDoll_Collection_Regist, RegisterDoll);
    VOSK_ROUTE(kGame, C2S_TransformCard_Collection_Regist, RegisterCard);
}

}  // namespace vosk::sandbox
