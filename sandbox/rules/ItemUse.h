#pragma once

#include "sandbox/rules/World.h"

namespace vosk::sandbox {

enum class UseResult : uint8_t {
    kSuccess,
    kInventoryFull,
    kLowLevel,
    kWrongClass,
    kLocked,
    kCoolingDown,
    kAlreadyLearned,
    kNoTeleportHere = 9,
    kOverLevel,
    kNotNow,
    kNoGuildHouse = 13,
    kNoDungeonCharges = 15,
    kGuildHouseEnded = 17,
    kDungeonTimeFull = 18,
};

/// Whether the item can be used now.
UseResult CheckUse(const World& world, Player& player, int64_t uid);
/// Uses one up, after `CheckUse`. `reply` gets the count that is left before the item takes effect.
void UseItem(World& world, Player& player, int64_t uid, const std::function<void(int64_t)>& reply);

/// The templates and counts that a fixed box holds for the player's class.
std::vector<std::pair<int32_t, int32_t>> BoxContents(const World& world, const Player& player, int32_t boxTID);

}  // namespace vosk::sandbox
