/*
 * Moves items and currency in and out of a player's bag and wears gear. Worn state is held twice,
 * as the item's `_equipSlot` and as its uid in `player.info._equipItem`, and the two must change
 * together: `Equip`, `TakeOff` and `Consume` see to that. Currency never becomes a bag entry, so
 * `Give` and `Pay` ask `Purse` first and turn to the bag only when it returns null.
 */
#include "sandbox/rules/Inventory.h"

#include "items/data/EquipItemInfoTable.h"
#include "items/data/ItemEquipSlotInfoTable.h"
#include "sandbox/rules/Character.h"
#include "sandbox/rules/Drops.h"
#include "sandbox/rules/Gems.h"
#include "sandbox/rules/Quests.h"
#include "wire/ConnectionMessages.h"
#include "wire/ItemMessages.h"
#include "wire/WorldMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

/// The slots that take the same kind of item follow the first of them.
int SlotCount(ItemEquipSlotTypeEnum first) {
    if (first == kEquipSlot_Ring1) return 4;
    return first == kEquipSlot_Earring1 || first == kEquipSlot_Bracelte1 ? 2 : 1;
}

// A slot without a row in the table counts as open.
bool IsOpen(const World& world, const Player& player, int slot) {
    return std::ranges::none_of(world.data.Rows<ItemEquipSlotInfoData>(), [&](const ItemEquipSlotInfoData& row) {
        return row.EquipSlotType == slot && row.OpenLevel > player.info._chrLevel;
    });
}

/// An empty slot for the item, or else the first; -1 when none is open.
int ChooseSlot(const World& world, const Player& player, const ItemTableData& item) {
    // With Ring1 worn and Ring2 open and empty, a ring goes to Ring2. When no open slot of the
    // kind is empty, the first is returned and `Equip` replaces what it holds.
    for (const EquipItemInfoData& row : world.data.Rows<EquipItemInfoData>()) {
        const ItemEquipSlotTypeEnum first = row.ItemEquipSlotType;
        if (row.ItemSubType != item.ItemSubType || !IsOpen(world, player, first)) continue;
        for (int slot = first; slot < first + SlotCount(first); ++slot) {
            if (IsOpen(world, player, slot) && !player.bag.FindWorn(slot)) return slot;
        }
        return first;
    }
    return -1;
}

// The item must be worn, since its slot is the index into `_equipItem`; that is why the slot is
// reset last.
void TakeOff(Player& player, ItemInfo& item) {
    player.info._equipItem.at(item._equipSlot) = kNoUID;
    item._equipSlot = -1;
}

// `_slot` follows the order of the vector, so anything that reorders the entries has to call this
// afterwards.
void Renumber(ItemBag& bag) {
    int64_t slot = 0;
    for (ItemInfo& item : bag.items) item._slot = slot++;
}

}  // namespace

int64_t* Purse(Player& player, int32_t tid) {
    if (tid == kGoldTID) return &player.info._gold;
    if (tid == kRubyTID) return &player.info._ruby;
    return tid == kRedDiaTID ? &player.info._redDia : nullptr;
}

ItemInfo MakeItem(World& world, int32_t tid, int64_t count) {
    ItemInfo item{._uid = world.NewUID(), ._tableID = tid, ._itemCount = count, ._equipSlot = -1};
    RollGemOptions(world, item);
    return item;
}

// Currency always fits, and its template is then not looked up.
bool HasRoomFor(const World& world, Player& player, int32_t tid) {
    return Purse(player, tid) || player.bag.HasRoomFor(world.data.Get<ItemTableData>(tid), player.info._itemInvenSize);
}

void Give(World& world, Player& player, int32_t tid, int64_t count) {
    if (int64_t* purse = Purse(player, tid)) {
        *purse += count;
        player.Send(S2C_CharacterInfo_Send, player.info);
        if (tid == kGoldTID) player.Send(S2C_Get_Gold_Send, static_cast<int32_t>(count));
        if (tid == kRubyTID) player.Send(S2C_Get_Ruby_Send, static_cast<int32_t>(count));
        return;
    }
    const auto& row = world.data.Get<ItemTableData>(tid);
    // A stack goes in as one entry, anything else piece by piece: 3 swords make three rounds with
    // a count of 1.
    const int64_t each = row.IsStack ? count : 1;
    for (; count > 0; count -= each) {
        // Asked again each round, because each piece fills an entry. With 99 of 100 entries taken,
        // one of 3 swords goes into the bag and two fall at the player's feet.
        if (HasRoomFor(world, player, tid)) {
            player.Send(S2C_Item_Get_Send, player.bag.Add(row, MakeItem(world, tid, each)));
        } else {
            PlaceDrop(world, world.GetMap(player.info._mapNum), {player.info._x, player.info._z},
                      {._itemTableID = tid, ._itemCount = each, ._chrUID = player.uid});
        }
    }
}

bool Pay(Player& player, int32_t tid, int64_t count) {
    // A price of 0 is paid without a message; a negative one is refused, as subtracting it would
    // add to the balance.
    if (count <= 0) return count == 0;
    if (int64_t* purse = Purse(player, tid)) {
        if (*purse < count) return false;
        *purse -= count;
        player.Send(S2C_CharacterInfo_Send, player.info);
        return true;
    }
    // Only the first entry of the template is looked at; counts are not summed over several
    // entries.
    const ItemInfo* stack = player.bag.FindTemplate(tid);
    if (!stack || stack->_isLock || stack->_itemCount < count) return false;
    // Copied because `Consume` may erase the entry that `stack` points to.
    const int64_t uid = stack->_uid;
    player.Send(S2C_Item_Count_Send, uid, Consume(player, uid, count));
    return true;
}

int64_t Consume(Player& player, int64_t uid, int64_t count) {
    const int64_t left = player.bag.Remove(uid, count);
    // An entry that is used up while worn must also leave its equipment slot, or the slot would
    // name an item that is gone.
    if (left == 0) std::ranges::replace(player.info._equipItem, uid, kNoUID);
    return left;
}

// The checks run in order and the first that fails gives the answer. Nothing changes before a slot
// is found.
Equipped Equip(World& world, Player& player, int64_t uid) {
    ItemInfo* item = player.bag.Find(uid);
    if (!item) return {EquipResult::kNotFound};
    const auto& row = world.data.Get<ItemTableData>(item->_tableID);
    if (!row.IsEquipment()) return {EquipResult::kNotGear};
    if (IsWorn(*item)) return {EquipResult::kWorn};
    if (!row.IsUseableClass(player.info._tableID)) return {EquipResult::kWrongClass};
    if (player.info._chrLevel < row.LevelMin) return {EquipResult::kLowLevel};
    if (row.LevelMax > 0 && player.info._chrLevel > row.LevelMax) return {EquipResult::kOverLevel};
    const auto slot = static_cast<int16_t>(ChooseSlot(world, player, row));
    if (slot < 0) return {EquipResult::kNoSlot};

    const int64_t takenOff = player.info._equipItem.at(slot);
    // The old piece comes off first: `TakeOff` clears the slot, and would wipe the new uid if it
    // ran after the lines below.
    if (ItemInfo* old = player.bag.Find(takenOff)) TakeOff(player, *old);
    item->_equipSlot = slot;
    player.info._equipItem.at(slot) = uid;
    if (slot == kEquipSlot_Weapon) world.Tell(player.uid, S2C_OtherCharacterEquipWeapon_Send, player.uid, row.ID);
    Refresh(world, player);
    CheckQuest(world, player);
    return {EquipResult::kSuccess, slot, takenOff};
}

std::optional<int16_t> Unequip(World& world, Player& player, int64_t uid) {
    ItemInfo* item = player.bag.Find(uid);
    if (!item || !IsWorn(*item)) return std::nullopt;
    // Read before `TakeOff` resets it to -1.
    const int16_t slot = item->_equipSlot;
    TakeOff(player, *item);
    Refresh(world, player);
    return slot;
}

DeleteResult DeleteItem(const World& world, Player& player, int64_t uid, int64_t count) {
    const ItemInfo* item = player.bag.Find(uid);
    if (!item) return DeleteResult::kNotFound;
    if (item->_isLock) return DeleteResult::kLocked;
    if (!world.data.Get<ItemTableData>(item->_tableID).IsDelete) return DeleteResult::kNotDeletable;
    if (IsWorn(*item)) return DeleteResult::kWorn;
    // `Remove` has no such check: it would add to the entry for a negative count and drop the
    // whole entry for one that is too large.
    if (count <= 0 || count > item->_itemCount) return DeleteResult::kBadCount;
    Consume(player, uid, count);
    return DeleteResult::kSuccess;
}

void SortBag(const World& world, ItemBag& bag) {
    std::ranges::stable_sort(bag.items, {}, [&](const ItemInfo& item) {
        const auto& row = world.data.Get<ItemTableData>(item._tableID);
        // False sorts before true, so worn items lead. The minus signs put higher types and grades
        // first, while subtype and ID ascend. Equal entries keep their order.
        return std::tuple(!IsWorn(item), -row.ItemType, +row.ItemSubType, -row.Grade, row.ID);
    });
    Renumber(bag);
}

void SwapItems(ItemBag& bag, int64_t firstUID, int64_t secondUID) {
    ItemInfo* first = bag.Find(firstUID);
    ItemInfo* second = bag.Find(secondUID);
    // The whole records trade places, and `Renumber` then gives each the `_slot` of its new
    // position. `_equipItem` holds uids, so worn items need no update.
    if (first && second) std::swap(*first, *second);
    Renumber(bag);
}

ExpandResult Expand(Player& player, int16_t& size, int slots, int rubies) {
    if (size >= kMaxBagSize) return ExpandResult::kAtMaximum;
    if (!Pay(player, kRubyTID, rubies)) return ExpandResult::kNotEnoughRuby;
    // The sum is capped: 195 with 10 more becomes 200, at the full price.
    size = static_cast<int16_t>(std::min<int>(size + slots, kMaxBagSize));
    return ExpandResult::kSuccess;
}

}  // namespace vosk::sandbox
