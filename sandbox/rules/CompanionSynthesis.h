#pragma once

#include <span>
#include <vector>

#include "sandbox/rules/Companions.h"
#include "wire/MDSynthesisInfo.h"

namespace vosk::sandbox {

/// What a synthesis, a blessing synthesis or a decomposition did: the copies it took from each stack, and the
/// stacks that changed, with their counts after it. A refused request takes and gives nothing.
struct CompanionOutcome {
    uint8_t grade = 0;
    std::vector<MDSynthesisInfo> spent;
    std::vector<MagicDollInfo> stacks;
};

/// The failed syntheses of grades 4, 5 and 6 of that kind.
std::array<int64_t, 3>& FailCounts(Player& player, CompanionKind kind);

/// Sets of four of one unblessed grade below 5 become one companion each: the next grade on success, the same
/// grade on failure, which counts towards that next grade's reward.
CompanionOutcome Synthesise(World& world, Player& player, CompanionKind kind, std::span<const MDSynthesisInfo> used);
/// Sets of one unblessed grade from 4, of the size the tables give that grade, become one blessed companion each.
CompanionOutcome BlessSynthesise(World& world, Player& player, CompanionKind kind,
                                 std::span<const MDSynthesisInfo> used);
/// Up to eight blessed companions become two unblessed ones of a grade lower each.
CompanionOutcome Decompose(World& world, Player& player, CompanionKind kind, std::span<const MDSynthesisInfo> used);

enum class FailRewardResult : uint8_t { kSuccess, kLowCount };
/// Mails the reward of a grade's failures once they reach its threshold, which they are then lessened by.
FailRewardResult ClaimFailReward(World& world, Player& player, CompanionKind kind, uint8_t grade);

}  // namespace vosk::sandbox
