#pragma once

#include "sandbox/rules/World.h"

// The guild exchange: members list items of their bags for ruby, and other members buy a listing whole. The buyer's
// item and the seller's ruby, less the fee, come by mail; so does a withdrawn listing's item, to its seller.

namespace vosk::sandbox {

class Accounts;
struct StoredGuild;

inline constexpr int32_t kGuildExchangeMaxListings = 30;
inline constexpr int32_t kGuildExchangeMinPrice = 10, kGuildExchangeMaxPrice = 9999999;
inline constexpr int32_t kGuildExchangeFeePercent = 10;
inline constexpr int64_t kGuildExchangeListingSeconds = 24 * 3600;
inline constexpr size_t kGuildExchangeHistorySize = 30;

/// The seller's share of a total: nine tenths, as the client works it out.
int32_t GuildExchangeProceeds(int32_t price);

/// The listings of the player's guild in the order they came, ended ones too, with their seconds left; none outside
/// a guild.
std::vector<GuildItemExchangeInfo> GuildListings(World& world, const Player& player);
/// The finished trades of the player's guild, the latest first.
std::vector<GuildItemExchangeHistoryInfo> GuildExchangeHistory(World& world, const Player& player);

enum class GuildExchangeRegistResult : uint8_t {
    kSuccess,
    kNotFoundItem,
    kCantExchangeItem,
    kItemCountMiss,
    kMaxRegist,
    kPriceError,
    kItemIsLock,
    kItemIsEquipped,
    kNotGuildMember,
    kInvalidAccess,
    kNotEnoughRegistFee,
    kLowLevel
};
/// Charges the gold fee of the total and takes the items from the bag.
GuildExchangeRegistResult RegisterGuildListing(World& world, Player& player, int64_t itemUID, int32_t count,
                                               int32_t price);
/// A member whom the sandbox plays lists an item of no bag; returns the listing's uid.
int64_t ListAsScripted(World& world, StoredGuild& guild, std::string_view nickname, int32_t tid, int32_t count,
                       int32_t price, int64_t seconds = kGuildExchangeListingSeconds);

enum class GuildExchangeBuyResult : uint8_t {
    kSuccess,
    kNotEnoughRuby,
    kAlreadySell,
    kSellTimeOver,
    kMyItem,
    kNotGuildMember,
    kLowLevel
};
/// Takes the ruby (with a fresh character record), mails the buyer the item and the seller its share.
GuildExchangeBuyResult BuyGuildListing(World& world, Accounts& accounts, Player& buyer, int64_t exchangeUID);
/// A member whom the sandbox plays buys the listing; false when it is gone or ended.
bool BuyAsScripted(World& world, Accounts& accounts, StoredGuild& guild, std::string_view nickname,
                   int64_t exchangeUID);

enum class GuildExchangeCancelResult : uint8_t { kSuccess, kAlreadySell, kNotGuildMember, kNotGuildManager };
/// The seller, or a manager, withdraws a listing; its item goes back to the seller by mail.
GuildExchangeCancelResult CancelGuildListing(World& world, Accounts& accounts, Player& player, int64_t exchangeUID);

}  // namespace vosk::sandbox
