#pragma once

#include "quests/quest/QuestEnums.h"
#include "sandbox/rules/World.h"
#include "wire/AchievementInfo.h"

// Achievements: each group counts on through its stages; a reward moves it to the next stage or finishes it.

namespace vosk::sandbox {

/// A record for every group, starting at the group's first stage.
std::vector<AchievementInfo> Achievements(const World& world, Player& player);

/// Counts a deed `amount` times for every group whose present stage asks for it, and pushes the changed records.
/// A level is no count: the group's counter becomes the level reached.
void CountAchievements(const World& world, Player& player, MissionClearType deed, int32_t subject, int32_t amount = 1);

enum class AchievementRewardResult : int16_t { kSuccess, kAlreadyGet, kNotComplete, kNotFound };
AchievementRewardResult TakeAchievementReward(World& world, Player& player, int32_t stageID);

}  // namespace vosk::sandbox
