#pragma once

#include "quests/quest/QuestEnums.h"
#include "sandbox/rules/World.h"
#include "wire/MissionInfo.h"

// Daily, weekly and monthly missions. Each starts afresh with its period; the progress is pushed as it is made.

namespace vosk::sandbox {

/// The number of the UTC period that runs now, of kind 1 days, 2 weeks from a Monday, 3 months; 0 for another kind.
int64_t PeriodNow(int32_t kind);

/// The player's missions, each renewed when its period has turned since it was last counted.
std::vector<MissionInfo> Missions(const World& world, Player& player);

/// Counts a deed `amount` times for every mission that asks for it. `subject` is the monster or item template.
void CountMissions(const World& world, Player& player, MissionClearType deed, int32_t subject, int32_t amount = 1);

enum class MissionRewardResult : int16_t { kSuccess, kAlreadyGet, kNotComplete, kNotFound, kNotGuildMember };
MissionRewardResult TakeMissionReward(World& world, Player& player, int32_t missionID);

enum class MissionClearResult : uint8_t { kSuccess, kNotEnoughCostItem, kAlreadyClear, kInvalidAccess };
/// Pays the mission's price and finishes it; `cleared` is its entry afterwards.
MissionClearResult ClearMissionNow(const World& world, Player& player, int32_t missionID, MissionInfo& cleared);

}  // namespace vosk::sandbox
