#pragma once

#include <array>

#include "sandbox/rules/World.h"

// A character's beginnings, health and growth.

namespace vosk::sandbox {

/// Gives a new character its stats, its place, the starter kit and the first quest.
void Outfit(World& world, Player& player);

/// Call after gear, buffs or stats have changed: works out the maxima and speeds, and tells the clients.
void Refresh(World& world, Player& player);
/// These keep to 0 and the maximum. Reaching 0 HP this way is not a death; see `Hurt`.
void SetHp(Player& player, int hp);
void SetMp(Player& player, int mp);
void StepRecovery(World& world, Player& player);

/// Adds experience, and the levels that it reaches.
void GainExp(World& world, Player& player, int64_t exp);
/// Sets the level with its stat points, and fills HP and MP.
void SetLevel(World& world, Player& player, int level);

enum class StatPlusResult : int16_t { kSuccess, kInvalid, kOverStat };
/// The points for strength, dexterity, constitution, intelligence and wisdom.
StatPlusResult SpendStatPoints(World& world, Player& player, const std::array<int32_t, 5>& points);

enum class StatResetResult : int16_t { kSuccess, kNotEnoughRuby, kLowLevel, kPointsLeft };
StatResetResult ResetStats(World& world, Player& player);

}  // namespace vosk::sandbox
