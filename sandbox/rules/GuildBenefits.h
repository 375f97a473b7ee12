#pragma once

#include "sandbox/rules/World.h"
#include "wire/GuildBuffShopInfo.h"
#include "wire/GuildHouseInfo.h"

// What a guild buys with its points and its managers' purses: the guild shop's buffs and the guild houses.

namespace vosk::sandbox {

/// The buffs of the shop that the player's guild has a state for, in shop order; none outside a guild.
std::vector<GuildBuffShopInfo> ListGuildBuffs(World& world, const Player& player);

enum class GuildBuffBuyResult : uint8_t {
    kSuccess,
    kNotEnoughGuildPoint,
    kNotGuildManager,
    kBuyCountMax,
    kLowGuildLevel,
    /// No row of the guild shop, or one that it does not list; the client shows nothing for it.
    kNotFound,
};
/// A manager buys the buff of that shop row for the guild's points, or extends it while it is in force. `state` is the
/// buff's state afterwards and `guildPoint` the guild's points, on success and refusal alike (-1 outside a guild).
GuildBuffBuyResult BuyGuildBuff(World& world, const Player& player, int32_t shopTID, GuildBuffShopInfo& state,
                                int64_t& guildPoint);

/// The houses that the player's guild rents or has rented, in house order, with their remaining time.
std::vector<GuildHouseInfo> ListGuildHouses(World& world, const Player& player);

enum class GuildHouseBuyResult : uint8_t {
    kSuccess,
    kNotGuildManager,
    kNotEnoughCostItem,
    kLowGuildLevel,
    kRentalTimeMax,
    /// No such house; the client shows nothing for it.
    kNotFound,
};
/// A manager rents a house for its rent price, or extends the rent while it lasts, paying from its own purse or bag.
/// `endTime` is the rent's remaining time afterwards.
GuildHouseBuyResult RentGuildHouse(World& world, Player& player, int32_t houseTID, int64_t& endTime);

/// Tells each guild's members on a map, once, that a rent has ended.
void StepGuildHouses(World& world);

/// Where the guild house scroll takes the player: the map of its guild's first house whose rent lasts. The item-use
/// result 13 when its guild never rented one (or it has no guild), 17 when every rent has ended, else 0.
uint8_t FindGuildHouse(const World& world, const Player& player, int32_t& mapID);

}  // namespace vosk::sandbox
