#pragma once

#include <map>
#include <vector>

#include "wire/ExchangeItemInfo.h"
#include "wire/ItemInfo.h"
#include "wire/Item_Exchange_SettlementInfo.h"
#include "wire/UnSettlementItemInfo.h"

// The player market: listings for ruby, bought whole, their rubies collected by the seller later. Listings carry the
// item's attribute and options; what the mail brings back is its template and count.

namespace vosk::sandbox {

class World;
struct Player;

struct MarketListing {
    ExchangeItemInfo info;
    /// When it ends, and, for a character's listing, when the scripted buyer takes it (never below 0).
    double endsAt = 0;
    double boughtAt = -1;
};

/// A sold listing whose rubies wait for its seller.
struct MarketSale {
    UnSettlementItemInfo info;
    double endedAt = 0;
};

struct MarketState {
    /// The sieges' share of the fee, in percent, that the opening reply tells.
    uint8_t siegeTax = 3;
    /// Seconds after which the scripted buyer takes a character's listing; below 0 it never does.
    double buyerDelay = 30;
    bool isSeeded = false;
    std::vector<MarketListing> listings;
    std::map<int64_t, std::vector<MarketSale>> unsettled;
    /// By character: what it bought and what it sold, the latest last.
    std::map<int64_t, std::vector<Item_Exchange_SettlementInfo>> bought, sold;
    /// By template: the price for one of its latest sale.
    std::map<int32_t, float> lastPrice;
};

inline constexpr int32_t kMarketSellRegistCount = 30;
inline constexpr int32_t kMarketMinPrice = 10, kMarketMaxPrice = 9999999;
inline constexpr int64_t kMarketListingSeconds = 24 * 3600;
/// The seller of the sample listings, who is nobody's character.
inline constexpr int64_t kMarketSampleSeller = 77;

enum class MarketOpenResult : uint8_t { kSuccess, kLowLevel, kOff };
MarketOpenResult OpenMarket(const World& world, const Player& player);

/// Every listing of an item sub type that has time left, in pages of `pageSize`.
std::vector<std::vector<ExchangeItemInfo>> MarketPages(World& world, int32_t itemSubType, size_t pageSize);
/// The listings of one character that have time left.
std::vector<ExchangeItemInfo> OwnListings(World& world, const Player& player);
float LastPrice(World& world, int32_t tid);

enum class MarketBuyResult : int16_t {
    kSuccess,
    kNotEnoughRuby,
    kAlreadySell,
    kSellTimeOver,
    kMyItem,
    kOff,
    kLowLevel
};
/// Takes the ruby, tells the buyer of its purse, mails it the item and leaves the rubies for the seller.
MarketBuyResult BuyListing(World& world, Player& buyer, int64_t exchangeUID);
/// The scripted buyer takes a character's listing; the seller, when on a map, hears that it sold.
bool BuyAsScripted(World& world, int64_t exchangeUID);
/// Runs the scripted buyer.
void StepMarket(World& world);

enum class MarketRegistResult : int16_t {
    kSuccess,
    kNotFoundItem,
    kCantExchangeItem,
    kNotEnoughTax,
    kItemCountMiss,
    kMaxRegist,
    kPriceError,
    kItemIsLock,
    kItemIsEquipped,
    kInvalidAccess,
    kOff
};
/// Charges the gold fee of the total price and takes the items from the bag.
MarketRegistResult RegisterListing(World& world, Player& player, int64_t itemUID, int32_t count, int32_t price);

enum class MarketCancelResult : int16_t { kSuccess, kAlreadySell, kOff };
/// Mails the item back. A listing that is not the player's, or is gone, has sold as far as it can tell.
MarketCancelResult CancelListing(World& world, Player& player, int64_t exchangeUID);

std::vector<UnSettlementItemInfo> Unsettled(World& world, const Player& player);
/// Gives the player all its waiting rubies; returns how many.
int64_t CollectAll(World& world, Player& player);
/// 0 for purchases, anything else for sales.
std::vector<Item_Exchange_SettlementInfo> TradeHistory(World& world, const Player& player, uint8_t type);

}  // namespace vosk::sandbox
