#pragma once

#include "sandbox/rules/World.h"

namespace vosk::sandbox {

/// Lays an item on a cell; `info` gives its template, count, source and owner. Returns its UID.
int64_t PlaceDrop(World& world, const Map& map, Cell cell, DropItemInfo info);
/// Rolls the monster's rows of the drop table. Gear that the killer's class cannot wear is left out.
void DropLoot(World& world, const Npc& monster, const Player& killer);

enum class PickUpResult : uint8_t { kSuccess, kTooFar, kNotYours, kInventoryFull = 4 };
PickUpResult PickUp(World& world, Player& player, int64_t dropUID);

/// Removes the drops that have lain too long.
void StepDrops(World& world);

}  // namespace vosk::sandbox
