#pragma once

#include "sandbox/rules/World.h"

namespace vosk::sandbox {

enum class DissolveResult : uint8_t {
    kSuccess,
    kLocked,
    kWorn,
    kNotFound,
    kNotDissolvable,
    kSameUID,
    kNotEnoughGold,
};

/// Turns each item into its template's result, for the game's "DissolutionCost_Count" in gold an item. The items leave
/// without a notice, as the client removes them itself; the results and the gold come as the usual notices. A refusal
/// changes nothing.
DissolveResult Dissolve(World& world, Player& player, const std::vector<int64_t>& uids);

}  // namespace vosk::sandbox
