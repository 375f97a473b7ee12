#pragma once

#include "items/data/Currencies.h"
#include "items/data/ItemTable.h"
#include "sandbox/rules/World.h"

namespace vosk::sandbox {

inline constexpr int16_t kStartInventorySize = 100;
/// For the inventory and the warehouse alike.
inline constexpr int16_t kMaxBagSize = 200;

/// The balance of a currency; null for any other template.
int64_t* Purse(Player& player, int32_t tid);
/// A new, unworn item.
ItemInfo MakeItem(World& world, int32_t tid, int64_t count);
bool HasRoomFor(const World& world, Player& player, int32_t tid);

/// Adds items or currency. What the inventory has no room for falls to the ground.
void Give(World& world, Player& player, int32_t tid, int64_t count);
/// Takes currency, or from a stack that is not locked. False when there is too little, and then nothing is taken.
[[nodiscard]] bool Pay(Player& player, int32_t tid, int64_t count);
/// Removes from an entry, worn or not, without telling the client. Returns how many are left.
int64_t Consume(Player& player, int64_t uid, int64_t count);

enum class EquipResult : int16_t { kSuccess, kNotFound, kNotGear, kWorn, kLowLevel, kWrongClass, kNoSlot, kOverLevel };
struct Equipped {
    EquipResult result = EquipResult::kSuccess;
    int16_t slot = -1;
    int64_t takenOff = kNoUID;
};
Equipped Equip(World& world, Player& player, int64_t uid);
/// The slot that it leaves; nothing when the item is not worn.
std::optional<int16_t> Unequip(World& world, Player& player, int64_t uid);

enum class DeleteResult : uint8_t { kSuccess, kLocked, kNotDeletable, kWorn, kNotFound, kBadCount };
DeleteResult DeleteItem(const World& world, Player& player, int64_t uid, int64_t count);

/// Worn items first, then gear, consumables and the rest, each by kind and with the best in front.
void SortBag(const World& world, ItemBag& bag);
void SwapItems(ItemBag& bag, int64_t firstUID, int64_t secondUID);

enum class ExpandResult : int16_t { kSuccess, kAtMaximum, kNotEnoughRuby };
/// Buys `slots` more for the inventory or the warehouse whose `size` it is.
ExpandResult Expand(Player& player, int16_t& size, int slots, int rubies);

}  // namespace vosk::sandbox
