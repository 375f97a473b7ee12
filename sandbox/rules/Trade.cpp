/*
 * Handles buying, selling and warehouse moves as all-or-nothing trades. Each one works through its
 * lines on copies of the bags, so later lines see what earlier ones did, and an early return
 * leaves the player's own bags untouched. The copies replace the originals only once all lines
 * have passed and any price or fee is paid. Deposit and Withdraw share MoveLines and differ in
 * direction, capacity and fee.
 */
#include "sandbox/rules/Trade.h"

#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Quests.h"
#include "sandbox/rules/Stats.h"
#include "sandbox/rules/Travel.h"
#include "trade/npcshop/NPCShopTable.h"
#include "world/actor/NPCTable.h"

namespace vosk::sandbox {
namespace {

// The line must belong to the seller's shop and suit the player's class. A BuyMaxLevel of 0 means
// no level cap, and an AutoMax of 0 still allows one piece per line.
bool MayBuy(const Player& player, const Npc& seller, const NPCShopTableData& line, int32_t count) {
    return line.NPCTableID == seller.row->NPCShopTableID && line.CheckUseCharacter(player.info._tableID) &&
           (line.BuyMaxLevel == 0 || player.info._chrLevel <= line.BuyMaxLevel) && count > 0 &&
           count <= std::max(line.AutoMax, 1);
}

// Full refers to the bag that receives, so each caller turns it into its own result.
enum class MoveResult { kMoved, kFull, kInvalid };

/// May stop halfway, so give it copies.
MoveResult MoveLines(World& world, ItemBag& from, ItemBag& to, int capacity, const WarehouseLines& lines) {
    for (const auto& [uid, count] : lines) {
        const ItemInfo* item = from.Find(uid);
        // The count is compared with what earlier lines left: two lines of 6 from a stack of 10
        // fail at the second, since 6 > 4.
        if (!item || IsWorn(*item) || count <= 0 || count > item->_itemCount) return MoveResult::kInvalid;
        const auto& row = world.data.Get<ItemTableData>(item->_tableID);
        if (!row.Warehouse) return MoveResult::kInvalid;
        if (!to.HasRoomFor(row, capacity)) return MoveResult::kFull;
        // Copied before the removal, which may invalidate the pointer.
        ItemInfo moved = *item;
        moved._itemCount = count;
        // When part of the stack stays behind, it keeps the old UID and the moved part gets a new
        // one, so that two entries never share it. A stack moved whole keeps its UID.
        if (from.Remove(uid, count) > 0) moved._uid = world.NewUID();
        to.Add(row, moved);
    }
    return MoveResult::kMoved;
}

}  // namespace

Purchase Buy(World& world, Player& player, int64_t npcUID, const std::vector<BuyItemInfo>& lines) {
    const Npc* seller = FindTownsperson(world, player, npcUID);
    if (!seller) return {BuyResult::kNoSuchNpc};

    ItemBag bag = player.bag;
    Purchase purchase;
    // Zero means that no line has set the currency yet.
    int32_t currency = 0;
    int64_t price = 0;
    for (const auto& [lineID, count] : lines) {
        const auto* line = world.data.Find<NPCShopTableData>(lineID);
        if (!line || !MayBuy(player, *seller, *line, count)) return {BuyResult::kNotSoldHere};
        // A shop takes one currency, and the client shows one total.
        if (currency != 0 && currency != line->CostItem) return {BuyResult::kNotSoldHere};
        currency = line->CostItem;
        // Widened before multiplying, so that a large price times a large count does not overflow
        // 32 bits.
        price += int64_t{line->Price} * count;

        const auto& row = world.data.Get<ItemTableData>(line->ItemTableID);
        // Stackable goods go in at once and others piece by piece: 50 potions take one round, 3
        // swords take three, each with its own room check and its own item.
        const int32_t each = row.IsStack ? count : 1;
        for (int32_t left = count; left > 0; left -= each) {
            if (!bag.HasRoomFor(row, player.info._itemInvenSize)) return {BuyResult::kInventoryFull};
            const ItemInfo& entry = bag.Add(row, MakeItem(world, row.ID, each));
            // Goods may join a stack that an earlier line already listed. Dropping the older entry
            // leaves each UID in the list once, with its latest count.
            std::erase_if(purchase.items, [&](const ItemInfo& listed) { return listed._uid == entry._uid; });
            purchase.items.push_back(entry);
        }
    }
    // The whole resulting bag is weighed, and exactly 100 percent is still allowed.
    if (WeightRate(world, player, bag) > 100) return {BuyResult::kTooHeavy};
    // Payment is the last step that can fail, because a charge is not undone here.
    if (!Purse(player, currency) || !Pay(player, currency, price)) return {BuyResult::kCannotPay};
    player.bag = std::move(bag);
    return purchase;
}

SellResult Sell(World& world, Player& player, int64_t npcUID, const std::vector<SellItemInfo>& lines) {
    const Npc* buyer = FindTownsperson(world, player, npcUID);
    if (!buyer) return SellResult::kNoSuchNpc;
    if (buyer->row->NPCSubType != eNPCSubType_SellShop) return SellResult::kNotABuyer;
    if (lines.empty()) return SellResult::kBadCount;

    ItemBag bag = player.bag;
    int64_t gold = 0;
    for (const auto& [uid, count] : lines) {
        const ItemInfo* item = bag.Find(uid);
        // Worn and locked items cannot be sold.
        if (!item || IsWorn(*item) || item->_isLock) return SellResult::kNotSellable;
        const int32_t price = world.data.Get<ItemTableData>(item->_tableID).SellGold;
        if (price <= 0) return SellResult::kNotSellable;
        if (count <= 0 || count > item->_itemCount) return SellResult::kBadCount;
        gold += price * count;
        bag.Remove(uid, count);
    }
    // The bag is replaced before the gold and the quest step, as the copy would overwrite anything
    // they added to the old one.
    player.bag = std::move(bag);
    Give(world, player, kGoldTID, gold);
    // Advances once per sale, however many lines it had.
    AdvanceQuest(world, player, kMissionClearType_SellItem);
    return SellResult::kSuccess;
}

// Any warehouse keeper on the player's map will do; distance does not matter. The player must also
// be able to act.
bool IsAtWarehouse(const World& world, const Player& player) {
    return player.CanAct() && std::ranges::any_of(world.npcs, [&](const Npc& npc) {
               return npc.map == player.map && npc.row->NPCSubType == eNPCSubType_Warehouse;
           });
}

DepositResult Deposit(World& world, Player& player, Warehouse& warehouse, const WarehouseLines& lines) {
    if (!IsAtWarehouse(world, player)) return DepositResult::kInvalid;
    ItemBag carried = player.bag, stored = warehouse.bag;
    // Storing is free, so success here is enough to keep both copies.
    const MoveResult moved = MoveLines(world, carried, stored, warehouse.size, lines);
    if (moved == MoveResult::kFull) return DepositResult::kWarehouseFull;
    if (moved == MoveResult::kInvalid) return DepositResult::kInvalid;
    player.bag = std::move(carried);
    warehouse.bag = std::move(stored);
    return DepositResult::kSuccess;
}

WithdrawResult Withdraw(World& world, Player& player, Warehouse& warehouse, const WarehouseLines& lines) {
    if (!IsAtWarehouse(world, player)) return WithdrawResult::kInvalid;
    ItemBag carried = player.bag, stored = warehouse.bag;
    const MoveResult moved = MoveLines(world, stored, carried, player.info._itemInvenSize, lines);
    if (moved == MoveResult::kFull) return WithdrawResult::kInventoryFull;
    if (moved == MoveResult::kInvalid) return WithdrawResult::kInvalid;
    // The fee is per line, not per piece: three lines cost three times the noted gold, whatever
    // their counts. It is charged only after the move has worked on the copies.
    if (!Pay(player, kGoldTID, std::ssize(lines) * world.data.Note("WarehouseGetItem_Gold"))) {
        return WithdrawResult::kNotEnoughGold;
    }
    player.bag = std::move(carried);
    warehouse.bag = std::move(stored);
    return WithdrawResult::kSuccess;
}

}  // namespace vosk::sandbox
