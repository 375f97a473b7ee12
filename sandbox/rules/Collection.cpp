/*
 * Trades one unit of a bag item for a filled slot in a collection, with the tests made before
 * anything is taken.
 */
#include "sandbox/rules/Collection.h"

#include <algorithm>

#include "sandbox/Player.h"
#include "upgrades/collection/ItemCollectionTable.h"

namespace vosk::sandbox {

Registered RegisterToCollection(World& world, Player& player, int32_t tableID, uint8_t slot, int64_t uid) {
    // This creates an empty entry for an unseen collection, which `refuse` erases again so that
    // failures leave no trace.
    uint8_t& mask = player.itemCollections[tableID];
    const auto refuse = [&](CollectionResult result) {
        if (mask == 0) player.itemCollections.erase(tableID);
        return Registered{result, 0};
    };
    const ItemCollectionTableData* row = world.data.Find<ItemCollectionTableData>(tableID);
    const ItemInfo* item = player.bag.Find(uid);
    if (!row || !row->Application || slot >= row->CollectionItemList.size() || !item ||
        std::ranges::count(row->CollectionItemList[slot], item->_tableID) == 0) {
        return refuse(CollectionResult::kInvalidAccess);
    }
    if (mask >> slot & 1) return refuse(CollectionResult::kAlreadyRegistered);
    if (item->_isLock) return refuse(CollectionResult::kLocked);
    if (IsWorn(*item)) return refuse(CollectionResult::kWorn);
    player.bag.Remove(uid, 1);
    // One bit stands for each slot: mask 5 has slots 0 and 2, and adding slot 1 makes 7.
    mask = static_cast<uint8_t>(mask | 1 << slot);
    return {CollectionResult::kSuccess, mask};
}

}  // namespace vosk::sandbox
