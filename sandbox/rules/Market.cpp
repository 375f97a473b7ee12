/*
 * Runs the ruby market held in world.market, where a listing is sold whole and its proceeds wait
 * until the seller collects them. RegisterListing turns bag items into a listing; BuyListing or
 * the timed BuyAsScripted passes it to Sell, which erases it, notes the price and credits the
 * seller, and CollectAll pays the credits out. Apart from OpenMarket and StepMarket, the public
 * functions reach the state through State, which fills in the samples on first use. End times are
 * compared with the clock when a listing is read or bought, and no timer erases what has ended.
 */
#include "sandbox/rules/Market.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "items/data/Currencies.h"
#include "items/data/ItemTable.h"
#include "platform/Clock.h"
#include "sandbox/Player.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Mail.h"
#include "sandbox/rules/World.h"
#include "wire/ItemMessages.h"
#include "wire/TradeMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// The price is for the whole pile, as in a player's listing: {10101, 20, 60} is twenty pieces for
// 60 rubies together.
struct Sample {
    int32_t tid, count, price;
    uint8_t attributeType = 0, attributeEnchant = 0;
};

// Several sub types: swords at several enchant levels and attributes, bows, rings, potions and materials.
constexpr Sample kSamples[] = {
    {20101, 1, 120},     {20102, 1, 480},     {2010201, 1, 900}, {2010203, 1, 2'400, 2, 3}, {2010203, 1, 2'100, 2, 1},
    {2010203, 1, 1'900}, {2010205, 1, 9'800}, {20201, 1, 150},   {20202, 1, 520},           {10101, 20, 60},
    {10101, 5, 20},      {10101, 50, 140},    {10102, 10, 90},   {7001, 30, 300},           {7002, 3, 1'000},
    {7002, 3, 10},       {7003, 1, 2'500},
};

// Rounds up, so a listing with 0.2 seconds left still shows 1 and can be bought. The result is 0
// or less only once the end has come, which is what the callers test for.
int64_t SecondsLeft(const MarketListing& listing) {
    return static_cast<int64_t>(std::ceil(listing.endsAt - Clock::Now()));
}

// Seeds the market on the first call and returns it unchanged afterwards. The exchange sets the
// flag before the samples are added, so they go in once per world.
MarketState& State(World& world) {
    MarketState& market = world.market;
    if (std::exchange(market.isSeeded, true)) return market;
    for (const Sample& sample : kSamples) {
        // A sample whose template the loaded item table lacks is left out, so listings may hold
        // fewer entries than kSamples.
        if (!world.data.Find<ItemTableData>(sample.tid)) continue;
        MarketListing& listing = market.listings.emplace_back();
        listing.info = {._uid = world.NewUID(),
                        ._sellerUID = kMarketSampleSeller,
                        ._tableID = sample.tid,
                        ._itemCount = sample.count,
                        ._price = sample.price,
                        ._attributeType = sample.attributeType,
                        ._attributeEnchant = sample.attributeEnchant};
        // Samples run for twice a player's listing time, 48 hours. Their boughtAt stays at -1, so
        // the scripted buyer leaves them alone.
        listing.endsAt = Clock::Now() + 2.0 * kMarketListingSeconds;
    }
    // Starting prices for one piece, so that LastPrice has an answer for these two templates
    // before a sale. Sell overwrites them.
    market.lastPrice[10101] = 2.75f;
    market.lastPrice[2010203] = 2'050;
    return market;
}

// The time left is written into a copy, because the stored listing keeps only endsAt and the
// remaining seconds change with each request.
ExchangeItemInfo Shown(const MarketListing& listing) {
    ExchangeItemInfo info = listing.info;
    info._sellEndTime = SecondsLeft(listing);
    return info;
}

// The table's fee and the siege tax are added as percentages: a table value of 5 with a tax of 3
// takes 8 percent.
int32_t FeePercent(const World& world, const MarketState& market) {
    return world.data.Note("ItemExchange_SellFee_Dia") + market.siegeTax;
}

// Scripted players are passed over even when the uid matches. Null means that the character is not
// among the world's players, and callers must expect that.
Player* FindOnMap(World& world, int64_t chrUID) {
    for (Player* player : world.Players()) {
        if (player->uid == chrUID && !player->isScripted) return player;
    }
    return nullptr;
}

// Builds a line of the trade history, stamped with the present wall clock time. `settled` is what
// the seller received; BuyListing passes 0 for the buyer's own line.
Item_Exchange_SettlementInfo Trade(const ExchangeItemInfo& info, int32_t settled, uint8_t taxRate) {
    return {._tableID = info._tableID,
            ._itemCount = info._itemCount,
            ._price = info._price,
            ._settlementRuby = settled,
            ._sellTime = static_cast<int64_t>(std::time(nullptr)),
            ._attributeType = info._attributeType,
            ._attributeEnchant = info._attributeEnchant,
            ._option = info._option,
            ._option_Value = info._option_Value,
            ._taxRate = taxRate};
}

/// A listing's item as the mail brings it back: with its attribute and options.
ItemMailInfo Contents(const ExchangeItemInfo& info) {
    return {._itemTableID = info._tableID,
            ._itemCount = info._itemCount,
            ._attributeType = info._attributeType,
            ._attributeEnchant = info._attributeEnchant,
            ._option = info._option,
            ._option_Value = info._option_Value};
}

/// Takes the listing off the market and leaves its rubies, less the fee, for the seller.
void Sell(World& world, MarketState& market, std::vector<MarketListing>::iterator at) {
    // A copy, because the erase below ends the life of the listing that `at` points to, and the
    // rest of the function still needs its fields.
    const ExchangeItemInfo info = at->info;
    market.listings.erase(at);
    const int32_t taxRate = FeePercent(world, market);
    // The division drops the fraction of the fee, which favours the seller: 120 rubies at 8
    // percent owe 9.6, so 9 are kept back and 111 are credited.
    const int32_t received = info._price - static_cast<int32_t>(int64_t{info._price} * taxRate / 100);
    // The price of one piece, so 50 pieces for 140 are remembered as 2.8. The count is never 0
    // here, since RegisterListing refuses less than 1 and the samples all have at least 1.
    market.lastPrice[info._tableID] = static_cast<float>(info._price) / static_cast<float>(info._itemCount);
    // A sample's sale still sets the last price, but nobody could collect its rubies, so no credit
    // or history is kept.
    if (info._sellerUID == kMarketSampleSeller) return;
    MarketSale& sale = market.unsettled[info._sellerUID].emplace_back();
    sale.info = {._uid = info._uid,
                 ._tableID = info._tableID,
                 ._itemCount = info._itemCount,
                 ._price = info._price,
                 ._settlementPrice = received,
                 ._recvRuby = received,
                 ._attributeType = info._attributeType,
                 ._attributeEnchant = info._attributeEnchant,
                 ._option = info._option,
                 ._option_Value = info._option_Value,
                 ._taxRate = static_cast<uint8_t>(taxRate)};
    sale.endedAt = Clock::Now();
    // The history is separate from the credit: CollectAll erases the unsettled entry and leaves
    // this one.
    market.sold[info._sellerUID].push_back(Trade(info, received, static_cast<uint8_t>(taxRate)));
    // A seller who is away gets no message, but the credit above waits under the character's uid
    // until it is collected.
    if (Player* seller = FindOnMap(world, info._sellerUID)) seller->Send(S2C_Item_Exchange_Sell_Completed_Noti_Send);
}

}  // namespace

MarketOpenResult OpenMarket(const World& world, const Player& player) {
    if (player.info._chrLevel < world.data.Note("ItemExchange_Level_Entry")) return MarketOpenResult::kLowLevel;
    return MarketOpenResult::kSuccess;
}

std::vector<std::vector<ExchangeItemInfo>> MarketPages(World& world, int32_t itemSubType, size_t pageSize) {
    // Starts with one empty page, so pages.back() is valid from the outset and a sub type without
    // listings yields a single empty page.
    std::vector<std::vector<ExchangeItemInfo>> pages(1);
    for (const MarketListing& listing : State(world).listings) {
        const auto* row = world.data.Find<ItemTableData>(listing.info._tableID);
        if (!row || static_cast<int32_t>(row->ItemSubType) != itemSubType || SecondsLeft(listing) <= 0) continue;
        // A page is added only when another listing needs it. With a page size of 10, 20 listings
        // make two pages and not a third empty one.
        if (pages.back().size() == pageSize) pages.emplace_back();
        pages.back().push_back(Shown(listing));
    }
    return pages;
}

std::vector<ExchangeItemInfo> OwnListings(World& world, const Player& player) {
    std::vector<ExchangeItemInfo> own;
    for (const MarketListing& listing : State(world).listings) {
        if (listing.info._sellerUID == player.uid) own.push_back(Shown(listing));
    }
    return own;
}

// 0 means that the template has neither a starting price nor a sale yet.
float LastPrice(World& world, int32_t tid) {
    const MarketState& market = State(world);
    const auto found = market.lastPrice.find(tid);
    return found == market.lastPrice.end() ? 0.0f : found->second;
}

// Everything that can refuse the purchase is tested before anything is handed over, and payment is
// the last of those tests. A refused purchase therefore leaves the listing in place.
MarketBuyResult BuyListing(World& world, Player& buyer, int64_t exchangeUID) {
    MarketState& market = State(world);
    if (buyer.info._chrLevel < world.data.Note("ItemExchange_Level_Entry")) return MarketBuyResult::kLowLevel;
    const auto at = std::ranges::find(market.listings, exchangeUID, [](const MarketListing& x) { return x.info._uid; });
    // A listing that was cancelled is gone in the same way as a sold one, so both give this
    // answer.
    if (at == market.listings.end()) return MarketBuyResult::kAlreadySell;
    if (SecondsLeft(*at) <= 0) return MarketBuyResult::kSellTimeOver;
    if (at->info._sellerUID == buyer.uid) return MarketBuyResult::kMyItem;
    if (!Pay(buyer, kRubyTID, at->info._price)) return MarketBuyResult::kNotEnoughRuby;
    PostWhole(buyer, MailKind::kItemExchangeBuyItem, Contents(at->info));
    // This and the mail read the listing through `at`, so they must come before Sell, which erases
    // it and leaves the iterator invalid.
    market.bought[buyer.uid].push_back(Trade(at->info, 0, static_cast<uint8_t>(FeePercent(world, market))));
    Sell(world, market, at);
    return MarketBuyResult::kSuccess;
}

// Neither payment nor mail is involved on the buying side, yet the seller is credited through Sell
// just as for a real purchase. False means that the listing is gone or has ended.
bool BuyAsScripted(World& world, int64_t exchangeUID) {
    MarketState& market = State(world);
    const auto at = std::ranges::find(market.listings, exchangeUID, [](const MarketListing& x) { return x.info._uid; });
    if (at == market.listings.end() || SecondsLeft(*at) <= 0) return false;
    Sell(world, market, at);
    return true;
}

void StepMarket(World& world) {
    MarketState& market = world.market;
    for (const MarketListing& listing : market.listings) {
        // A boughtAt below 0 marks a listing that the scripted buyer does not want, so the sign is
        // tested before the time.
        if (listing.boughtAt >= 0 && listing.boughtAt <= Clock::Now()) {
            BuyAsScripted(world, listing.info._uid);
            return;  // one a step: the list has changed
        }
    }
}

// Tests run from the item to the request to the purse, and nothing changes until all have passed.
// The price is for the whole listing, whatever the count.
MarketRegistResult RegisterListing(World& world, Player& player, int64_t itemUID, int32_t count, int32_t price) {
    MarketState& market = State(world);
    const ItemInfo* item = player.bag.Find(itemUID);
    if (!item) return MarketRegistResult::kNotFoundItem;
    const auto& row = world.data.Get<ItemTableData>(item->_tableID);
    if (!row.Exchange) return MarketRegistResult::kCantExchangeItem;
    if (item->_isLock) return MarketRegistResult::kItemIsLock;
    if (item->_equipSlot >= 0) return MarketRegistResult::kItemIsEquipped;
    if (count < 1 || count > item->_itemCount) return MarketRegistResult::kItemCountMiss;
    if (price < kMarketMinPrice || price > kMarketMaxPrice) return MarketRegistResult::kPriceError;
    if (OwnListings(world, player).size() >= kMarketSellRegistCount) return MarketRegistResult::kMaxRegist;
    // The fee is 64-bit: the highest price times the gold a ruby costs passes 32 bits.
    const int64_t fee = int64_t{price} * world.data.Note("ItemExchange_SellCommission_Purcell");
    if (player.info._gold < fee) return MarketRegistResult::kNotEnoughTax;
    // Copied before Consume touches the bag, because `item` points into it and the listing below
    // still needs the template, attribute and options.
    const ItemInfo listed = *item;
    if (!Pay(player, kGoldTID, fee)) return MarketRegistResult::kNotEnoughTax;
    player.Send(S2C_Item_Count_Send, itemUID, Consume(player, itemUID, count));
    MarketListing& listing = market.listings.emplace_back();
    listing.info = {._uid = world.NewUID(),
                    ._sellerUID = player.uid,
                    ._tableID = listed._tableID,
                    ._itemCount = count,
                    ._price = price,
                    ._attributeType = listed._attributeType,
                    ._attributeEnchant = listed._attributeEnchant,
                    ._option = listed._option,
                    ._option_Value = listed._option_Value};
    listing.endsAt = Clock::Now() + static_cast<double>(kMarketListingSeconds);
    // Without a delay, boughtAt keeps its default of -1. A delay of 0 makes the listing due at the
    // next StepMarket.
    if (market.buyerDelay >= 0) listing.boughtAt = Clock::Now() + market.buyerDelay;
    return MarketRegistResult::kSuccess;
}

// Uid and seller must both match, so a player cannot withdraw another's listing. The time left is
// not looked at, so an ended listing can be taken back too; the gold fee is not returned.
MarketCancelResult CancelListing(World& world, Player& player, int64_t exchangeUID) {
    MarketState& market = State(world);
    const auto at = std::ranges::find_if(market.listings, [&](const MarketListing& x) {
        return x.info._uid == exchangeUID && x.info._sellerUID == player.uid;
    });
    if (at == market.listings.end()) return MarketCancelResult::kAlreadySell;
    PostWhole(player, MailKind::kItemSellCancel, Contents(at->info));
    market.listings.erase(at);
    return MarketCancelResult::kSuccess;
}

// Only reads the credits, so asking twice shows the same sales. One made 90.5 seconds ago is shown
// with -90.
std::vector<UnSettlementItemInfo> Unsettled(World& world, const Player& player) {
    std::vector<UnSettlementItemInfo> list;
    const MarketState& market = State(world);
    const auto found = market.unsettled.find(player.uid);
    if (found == market.unsettled.end()) return list;
    for (const MarketSale& sale : found->second) {
        UnSettlementItemInfo info = sale.info;
        // Seconds from now to its end: the time since it sold, negated.
        info._sellEndTime = -static_cast<int64_t>(std::floor(Clock::Now() - sale.endedAt));
        list.push_back(info);
    }
    return list;
}

int64_t CollectAll(World& world, Player& player) {
    MarketState& market = State(world);
    const auto found = market.unsettled.find(player.uid);
    if (found == market.unsettled.end()) return 0;
    int64_t rubies = 0;
    for (const MarketSale& sale : found->second) rubies += sale.info._recvRuby;
    // Dropped before the rubies are given, so a later call finds nothing to pay out again. The sum
    // has to be taken first, as `found` is invalid from here on.
    market.unsettled.erase(found);
    if (rubies > 0) Give(world, player, kRubyTID, rubies);
    return rubies;
}

std::vector<Item_Exchange_SettlementInfo> TradeHistory(World& world, const Player& player, uint8_t type) {
    const MarketState& market = State(world);
    const auto& book = type == 0 ? market.bought : market.sold;
    const auto found = book.find(player.uid);
    if (found == book.end()) return {};
    // Sales are appended as they happen, so copying from the back puts the newest first without
    // changing the stored book.
    std::vector<Item_Exchange_SettlementInfo> latestFirst(found->second.rbegin(), found->second.rend());
    return latestFirst;
}

}  // namespace vosk::sandbox
