#pragma once

#include "sandbox/Accounts.h"
#include "sandbox/rules/World.h"
#include "trade/goods/ShopEnums.h"
#include "wire/ShopBuyCountInfo.h"

// The goods shop: goods for the player's currencies, with limits per period, delivered to the bag or by mail.
// Real-money goods are sold by the device's store, never here.

namespace vosk::sandbox {

/// The codes of the client's purchase reply.
enum class ShopBuyResult : int16_t {
    kSuccess,
    kShortageRuby,
    kFullItemInven,
    kAlreadyBuyPackage,
    kNotBuyAnymore,
    kShortageMileage,
    kShortageGold,
    kTimeOver,
    kLowLevel,
    kHighLevel,
    kQuestMismatch,
    kNotEnoughHonorCoin,
    kMaxCharacterSlot,
    kOnlyGuildMember,
    kDBError
};

/// The number of the limit period that now lies in; 0 for a limit without periods.
int64_t PeriodOf(ShopBuyLimitType type);

ShopBuyResult BuyGoods(World& world, Account& account, Player& player, int32_t shopItemID, int32_t count);

/// What the character has bought within each row's present limit period.
std::vector<ShopBuyCountInfo> ShopBuyCounts(const World& world, const Account& account, const Player& player);

}  // namespace vosk::sandbox
