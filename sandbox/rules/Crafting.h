#pragma once

#include <span>

#include "sandbox/Accounts.h"
#include "sandbox/rules/World.h"

// Crafting: recipes turn materials into products, one roll per craft; a failed craft mails back its refunds.

namespace vosk::sandbox {

/// One code per craft, as the client's reply carries them.
enum class CraftResult : int16_t {
    kSuccess,
    kFail,
    kMaterialItemLock,
    kNotEnoughMaterialItem,
    kInventoryFull,
    kCreateTimeOver,
    kCreateCountOver,
    kLevelLow,
    kLevelHigh,
    kInvalidAccess
};

/// Crafts in one request; more are cut to this.
inline constexpr int32_t kMaxCraftsPerRequest = 30;

/// The crafts made under the recipe's limit: on the character's server or by the account, by its limit type.
int32_t CraftsMade(const World& world, const Account& account, const Player& player, int32_t recipeID);

/// Crafts `makeCount` times, spending for each craft the alternatives that `materialIdxs` names, one per material.
/// Returns one result per craft; an unknown recipe gives none. Items change, and refunds are mailed, as it goes.
std::vector<int16_t> Craft(World& world, Account& account, Player& player, int32_t recipeID, int32_t makeCount,
                           std::span<const uint8_t> materialIdxs);

}  // namespace vosk::sandbox
