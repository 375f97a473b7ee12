#pragma once

#include <vector>

#include "sandbox/rules/World.h"
#include "wire/Item_Enchant_Multiple_Data.h"

namespace vosk::sandbox {

/// The odds of an enchant past the safe range, by scroll.
inline constexpr double kNormalOdds = 0.5, kBlessedOdds = 0.7, kAttributeOdds = 0.6;
/// An enchant that reaches this level is announced to every player.
inline constexpr int32_t kNoticeEnchant = 7;

struct EnchantOutcome {
    int16_t result = 0;
    /// The item after the attempt; as it was when it broke, and with only its UID when there is no such item.
    ItemInfo item;
    /// What is left of the scroll, refusals included: 0 when it is gone.
    int64_t stoneCount = 0;
};

/// One attempt with one scroll: the item's templates form its chain, the scroll's kind and the item's safe range decide
/// the odds. Takes the scroll and the price of the item's enchant cost row; an unprotected failure destroys the item.
EnchantOutcome EnchantItem(World& world, Player& player, int64_t itemUID, int64_t stoneUID);

struct MultipleEnchantOutcome {
    std::vector<Item_Enchant_Multiple_Data> rows;
    int64_t stoneCount = 0;
};

/// One attempt for each item, in order, each with one of the scroll's units; only normal, blessed and cursed scrolls
/// serve. An item named twice, or past the twentieth, is answered once and left alone.
MultipleEnchantOutcome EnchantItems(World& world, Player& player, const std::vector<int64_t>& itemUIDs,
                                    int64_t stoneUID);

}  // namespace vosk::sandbox
