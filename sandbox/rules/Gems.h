#pragma once

#include <array>

#include "sandbox/rules/World.h"

namespace vosk::sandbox {

/// The odds of a gem enchant by the gem's grade, 1 and up; past the list, its last.
inline constexpr double kGemEnchantOdds[] = {0.8, 0.65, 0.5, 0.35};

/// Gives a new gem its additional options: one more than its grade, five at most.
void RollGemOptions(World& world, ItemInfo& gem);

struct GemOutcome {
    int16_t result = 0;
    /// The gem after the request; with only its UID when there is no such gem.
    ItemInfo item;
    /// What is left of the scroll, refusals included: 0 when it is gone.
    int64_t scrollCount = 0;
};

/// One enchant with one gem enchant scroll of the gem's group, at the price of the gem's enchant cost row; a failure
/// keeps the gem as it was.
GemOutcome EnchantGem(World& world, Player& player, int64_t gemUID, int64_t scrollUID);
/// Rolls the options again that are not locked, with one option reset scroll, at the price of the gem's grade and the
/// number of options locked.
GemOutcome ReproduceGem(World& world, Player& player, int64_t gemUID, int64_t scrollUID,
                        const std::array<bool, 5>& locks);

struct RankUpOutcome {
    int16_t result = 0;
    ItemInfo item;
    std::array<int64_t, 3> materials{};
};

/// Turns a gem at its last enchant level into the gem of its rank-up recipe, keeping its UID, for three unworn gems of
/// its kind, group and grade and the recipe's cost; everyone hears of it.
RankUpOutcome RankUpGem(World& world, Player& player, int64_t gemUID, const std::array<int64_t, 3>& materials);

}  // namespace vosk::sandbox
