#pragma once

#include "items/data/ItemTable.h"
#include "sandbox/rules/ItemUse.h"
#include "sandbox/rules/World.h"
#include "wire/DungeonTimeInfo.h"

// Timed dungeons. Each group of dungeons has one allowance per player, renewed by the group's cycle, which runs down
// while the player is in one of its dungeons; when it is spent the player goes back to town.

namespace vosk::sandbox {

/// The allowance of every group, renewed where its cycle has turned.
std::vector<DungeonTimeInfo> DungeonTimes(const World& world, Player& player);

/// Numbered as in the reply.
enum class DungeonEntry : uint8_t {
    kSuccess,
    kLowLevel,
    kOverLevel,
    kNotOpen,
    kTimeOver,
    kNotOpenTime,
    kNotEnoughCost,
    kCantAction,
};
/// Checks as the client does, takes the entry's price and moves the player to the dungeon.
DungeonEntry EnterDungeon(World& world, Player& player, int32_t dungeonTID);

/// The group of the timed dungeon on that map; 0 for none.
int32_t DungeonGroupOf(const World& world, int32_t mapID);
/// A player that arrives in a timed dungeon hears how much time is left.
void ArriveInDungeon(const World& world, Player& player);
/// Counts the time down while the player is in a timed dungeon, tells it each minute, and when it is spent says so
/// and sends the player to town.
void StepDungeon(World& world, Player& player);

/// Whether an item that adds time may add it now.
UseResult CheckDungeonCharge(const World& world, Player& player, const ItemTableData& row);
/// Adds the item's time, up to the group's maximum, and counts a charge of the day.
void ChargeDungeonTime(const World& world, Player& player, const ItemTableData& row);

}  // namespace vosk::sandbox
