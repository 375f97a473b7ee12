#pragma once

#include <vector>

#include "sandbox/rules/World.h"
#include "wire/MagicDollInfo.h"

namespace vosk::sandbox {

/// Dolls and cards are played alike; each has its own stacks.
enum class CompanionKind { kDoll, kCard };

/// The scrolls that summon a doll and transform into a card.
inline constexpr int32_t kDollScrollTID = 40001, kCardScrollTID = 50001;

/// The dice of the player's next box, redraw, synthesis or decomposition. They are the player's own, made from the
/// world's seed, so that what such a request gives depends on the player's earlier ones alone and not on how often
/// monsters have strolled and fought before it.
RandomSource CompanionDice(const World& world, Player& player);

std::vector<MagicDollInfo> ListCompanions(const Player& player, CompanionKind kind);
/// Adds copies to a stack, or makes the stack; returns it.
MagicDollInfo& GiveCompanion(World& world, Player& player, CompanionKind kind, int32_t tableID, int64_t count);
/// Flips a stack's lock; null when the player has none of that kind.
const MagicDollInfo* ToggleCompanionLock(Player& player, CompanionKind kind, int32_t tableID);

enum class SummonResult : uint8_t { kSuccess, kNotEnoughScroll };
/// Takes a scroll and calls an owned doll to the player's side, which all who see the player are told of.
SummonResult SummonDoll(World& world, Player& player, int64_t scrollUID, int32_t tableID);

enum class TransformResult : uint8_t { kSuccess, kNotEnoughScroll, kNotFoundTransform = 3 };
/// Takes a scroll and gives the player an owned card's figure, which all who see the player are told of.
TransformResult Transform(World& world, Player& player, int32_t tableID, int64_t scrollUID);

/// The count left of a scroll after a use; 0 when it is gone.
int64_t ScrollCount(Player& player, int64_t scrollUID);

}  // namespace vosk::sandbox
