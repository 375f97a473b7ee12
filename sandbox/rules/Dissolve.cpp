/*
 * Turns a list of items into materials in two passes: the first checks each item and collects its
 * template, the second runs after the payment and cannot refuse any more. This order is what keeps
 * a refused request free of changes.
 */
#include "sandbox/rules/Dissolve.h"

#include <algorithm>
#include <set>

#include "sandbox/Player.h"
#include "sandbox/rules/Inventory.h"

namespace vosk::sandbox {

DissolveResult Dissolve(World& world, Player& player, const std::vector<int64_t>& uids) {
    if (uids.empty()) return DissolveResult::kNotFound;
    // The set drops repeats, so a smaller size means a UID was named twice. Otherwise one item
    // would add two rows and pay out twice.
    if (std::set<int64_t>(uids.begin(), uids.end()).size() != uids.size()) return DissolveResult::kSameUID;
    std::vector<const ItemTableData*> rows;
    for (const int64_t uid : uids) {
        const ItemInfo* item = player.bag.Find(uid);
        if (!item) return DissolveResult::kNotFound;
        if (item->_isLock) return DissolveResult::kLocked;
        if (IsWorn(*item)) return DissolveResult::kWorn;
        const ItemTableData* row = world.data.Find<ItemTableData>(item->_tableID);
        if (!row || row->ItemType != kEquipItem || !row->IsDisassemble) return DissolveResult::kNotDissolvable;
        rows.push_back(row);
    }
    const int64_t cost = int64_t{world.data.Note("DissolutionCost_Count")} * std::ssize(uids);
    if (!Pay(player, kGoldTID, cost)) return DissolveResult::kNotEnoughGold;
    for (const int64_t uid : uids) player.bag.Remove(uid, 1);
    for (const ItemTableData* row : rows) {
        // A template without a result gives nothing, but its item is still removed and charged
        // for.
        if (row->Dissolution_Count > 0 && world.data.Find<ItemTableData>(row->Dissolution_ItemTID)) {
            Give(world, player, row->Dissolution_ItemTID, row->Dissolution_Count);
        }
    }
    return DissolveResult::kSuccess;
}

}  // namespace vosk::sandbox
