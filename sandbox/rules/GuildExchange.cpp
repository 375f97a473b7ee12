/*
 * Runs a guild's internal market, from putting up an item through sale or withdrawal to the
 * history of finished trades. The player-facing functions reach the guild through ExchangeOf,
 * which puts up the sample listings on first use. A listing stays in the guild's list, even past
 * its end, until Sell or CancelGuildListing erases it and records the outcome. Goods and proceeds
 * then travel by mail. Player and scripted sales share Sell, so they leave the same record.
 */
#include "sandbox/rules/GuildExchange.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "items/data/Currencies.h"
#include "items/data/ItemTable.h"
#include "platform/Clock.h"
#include "sandbox/Accounts.h"
#include "sandbox/Player.h"
#include "sandbox/rules/Guild.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Mail.h"
#include "wire/ItemMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// The numeric values go straight into the history's _actionType, so their order matters: 0 for
// cancelled, 1 for bought.
enum HistoryAction : uint8_t { kCancelled, kBought };

struct Sample {
    std::string_view seller;
    int32_t tid, count, price;
    int64_t seconds;
};

// The sample guild's members have put up potions, gear and materials; one sale ends within minutes.
constexpr Sample kSamples[] = {
    {"Hazel", 10101, 20, 200, 20 * 3600},
    {"Rowan", 20102, 1, 1'500, 6 * 3600},
    {"Hazel", 7001, 10, 90, 3 * 3600},
    {"Rowan", 10102, 5, 120, 240},
};

// Adds a listing without any checks and without touching a bag or a fee. It does not set
// sellerUID, since the seller here is known by nickname alone; callers get the uid for finding the
// listing later.
int64_t AddListing(World& world, StoredGuild& guild, std::string_view nickname, int32_t tid, int32_t count,
                   int32_t price, int64_t seconds) {
    GuildExchangeListing& listing = guild.exchange.emplace_back();
    listing.info = {._uid = world.NewUID(),
                    ._registerNickname = std::string(nickname),
                    ._tableID = tid,
                    ._itemCount = count,
                    ._price = price};
    listing.endsAt = Clock::Now() + static_cast<double>(seconds);
    return listing.info._uid;
}

/// Puts up the sample guild's listings on the first use of its exchange.
void Seed(World& world, StoredGuild& guild) {
    // The flag is set by the same test that reads it, and only for the sample guild, because the
    // uid is compared first. Later calls return at once, so a sample that was sold or withdrawn
    // does not come back.
    if (guild.info.uid != kOakheart || std::exchange(guild.isExchangeSeeded, true)) return;
    for (const Sample& sample : kSamples) {
        // A sample whose item is missing from the table is left out. The others run from this
        // moment, not from the start of the world.
        if (world.data.Find<ItemTableData>(sample.tid))
            AddListing(world, guild, sample.seller, sample.tid, sample.count, sample.price, sample.seconds);
    }
}

// Entry point for the functions that act for a player. Going to GuildOf directly would show the
// sample guild's exchange empty until something else had seeded it.
StoredGuild* ExchangeOf(World& world, const Player& player) {
    StoredGuild* guild = GuildOf(world, player);
    if (guild) Seed(world, *guild);
    return guild;
}

// Rounded up, so a listing with 0.2 seconds left still shows 1 and can be bought. The result drops
// to 0 or below only once the end is reached, which is what the buying checks test.
int64_t SecondsLeft(const GuildExchangeListing& listing) {
    return static_cast<int64_t>(std::ceil(listing.endsAt - Clock::Now()));
}

auto FindListing(StoredGuild& guild, int64_t exchangeUID) {
    return std::ranges::find(guild.exchange, exchangeUID,
                             [](const GuildExchangeListing& listing) { return listing.info._uid; });
}

// Applies to listing and buying; withdrawing has no level check.
bool IsTooLow(const World& world, const Player& player) {
    return player.info._chrLevel < world.data.Note("ItemExchange_Level_Entry");
}

// Writes a finished trade at the front of the history. For a sale, other is the buyer; for a
// withdrawal it is whoever withdrew the listing, and the settlement is 0.
void Record(StoredGuild& guild, const GuildItemExchangeInfo& info, std::string_view other, HistoryAction action) {
    GuildItemExchangeHistoryInfo entry{._uid = info._uid,
                                       ._exchangeTime = static_cast<int64_t>(std::time(nullptr)),
                                       ._registerNickname = info._registerNickname,
                                       ._buyerNickname = std::string(other),
                                       ._actionType = action,
                                       ._registPrice = info._price,
                                       ._settlementPrice = action == kBought ? GuildExchangeProceeds(info._price) : 0,
                                       ._tableID = info._tableID,
                                       ._itemCount = info._itemCount,
                                       ._attributeType = info._attributeType,
                                       ._attributeEnchant = info._attributeEnchant,
                                       ._option = info._option,
                                       ._option_Value = info._option_Value};
    guild.exchangeHistory.insert(guild.exchangeHistory.begin(), entry);
    // The oldest entries stand at the back, so cutting the tail drops those: with 30 kept, a new
    // one makes 31 and the last goes.
    if (guild.exchangeHistory.size() > kGuildExchangeHistorySize)
        guild.exchangeHistory.resize(kGuildExchangeHistorySize);
}

/// The listed item whole, as a mail carries it.
ItemMailInfo Contents(const GuildItemExchangeInfo& info) {
    return {._itemTableID = info._tableID,
            ._itemCount = info._itemCount,
            ._attributeType = info._attributeType,
            ._attributeEnchant = info._attributeEnchant,
            ._option = info._option,
            ._option_Value = info._option_Value};
}

/// Takes the listing off the exchange and mails its seller the share; a seller whom the sandbox plays has no mail.
void Sell(Accounts& accounts, StoredGuild& guild, std::vector<GuildExchangeListing>::iterator at,
          std::string_view buyer) {
    // Copied first because erasing invalidates the iterator, and both the record and the mail
    // still need the listing. Callers must not use their iterator after this call.
    const GuildExchangeListing listing = *at;
    guild.exchange.erase(at);
    Record(guild, listing.info, buyer, kBought);
    if (Player* seller = accounts.FindPlayer(listing.sellerUID))
        Post(*seller, MailKind::kGuildItemExchangeBuyItem, kRubyTID, GuildExchangeProceeds(listing.info._price));
}

}  // namespace

// In single precision, as the client shows it.
int32_t GuildExchangeProceeds(int32_t price) {
    // Cuts nine tenths of the price to one decimal, then rounds up to whole rubies. A price of 15
    // gives 13.5 and so 14; a price of 10 gives 9. The rounding favours the seller, so the fee can
    // be slightly under a tenth.
    const float tenths = std::floor(static_cast<float>(price) * 0.9f * 10.0f);
    return static_cast<int32_t>(std::ceil(static_cast<float>(static_cast<int64_t>(tenths)) / 10.0f));
}

std::vector<GuildItemExchangeInfo> GuildListings(World& world, const Player& player) {
    std::vector<GuildItemExchangeInfo> list;
    const StoredGuild* guild = ExchangeOf(world, player);
    if (!guild) return list;
    for (const GuildExchangeListing& listing : guild->exchange) {
        // The seconds left are filled into the copy being returned; the stored listing keeps only
        // its absolute end.
        GuildItemExchangeInfo& info = list.emplace_back(listing.info);
        info._sellEndTime = std::max<int64_t>(SecondsLeft(listing), 0);
    }
    return list;
}

std::vector<GuildItemExchangeHistoryInfo> GuildExchangeHistory(World& world, const Player& player) {
    const StoredGuild* guild = ExchangeOf(world, player);
    return guild ? guild->exchangeHistory : std::vector<GuildItemExchangeHistoryInfo>{};
}

GuildExchangeRegistResult RegisterGuildListing(World& world, Player& player, int64_t itemUID, int32_t count,
                                               int32_t price) {
    using enum GuildExchangeRegistResult;
    StoredGuild* guild = ExchangeOf(world, player);
    if (!guild) return kNotGuildMember;
    if (IsTooLow(world, player)) return kLowLevel;
    const ItemInfo* item = player.bag.Find(itemUID);
    if (!item) return kNotFoundItem;
    const auto* row = world.data.Find<ItemTableData>(item->_tableID);
    if (!row || !row->Exchange) return kCantExchangeItem;
    if (item->_isLock) return kItemIsLock;
    // Slot 0 counts as worn too; only a negative slot means the item is free to list.
    if (item->_equipSlot >= 0) return kItemIsEquipped;
    if (count < 1 || count > item->_itemCount) return kItemCountMiss;
    if (price < kGuildExchangeMinPrice || price > kGuildExchangeMaxPrice) return kPriceError;
    // Ended listings count as well, since they hold their place until someone withdraws them.
    if (std::ssize(guild->exchange) >= kGuildExchangeMaxListings) return kMaxRegist;
    // 64-bit: the highest price times the fee per ruby passes 32 bits.
    const int64_t fee = int64_t{price} * world.data.Note("Guild_Distribution_RegisterFee");
    // The listing is built from this copy, so it does not depend on what paying and consuming do
    // to the bag entry that item points to.
    const ItemInfo listed = *item;
    // The last check. All other refusals come earlier, so the fee is taken only when the listing
    // will really be made, and the items leave the bag only after the fee is paid.
    if (!Pay(player, kGoldTID, fee)) return kNotEnoughRegistFee;
    player.Send(S2C_Item_Count_Send, itemUID, Consume(player, itemUID, count));
    GuildExchangeListing& listing = guild->exchange.emplace_back();
    // The attributes and options are kept along with the item id, because Contents later rebuilds
    // the mailed item from this record alone. The price is for the whole count, not per piece.
    listing.info = {._uid = world.NewUID(),
                    ._registerNickname = player.info._nickName,
                    ._tableID = listed._tableID,
                    ._itemCount = count,
                    ._price = price,
                    ._attributeType = listed._attributeType,
                    ._attributeEnchant = listed._attributeEnchant,
                    ._option = listed._option,
                    ._option_Value = listed._option_Value};
    // This uid decides who receives the proceeds or the returned item, who may not buy the
    // listing, and who may withdraw it without being a manager.
    listing.sellerUID = player.uid;
    listing.endsAt = Clock::Now() + static_cast<double>(kGuildExchangeListingSeconds);
    return kSuccess;
}

int64_t ListAsScripted(World& world, StoredGuild& guild, std::string_view nickname, int32_t tid, int32_t count,
                       int32_t price, int64_t seconds) {
    // Seeding first keeps the sample listings ahead of this one, in the order GuildListings shows.
    Seed(world, guild);
    return AddListing(world, guild, nickname, tid, count, price, seconds);
}

GuildExchangeBuyResult BuyGuildListing(World& world, Accounts& accounts, Player& buyer, int64_t exchangeUID) {
    using enum GuildExchangeBuyResult;
    StoredGuild* guild = ExchangeOf(world, buyer);
    if (!guild) return kNotGuildMember;
    if (IsTooLow(world, buyer)) return kLowLevel;
    const auto at = FindListing(*guild, exchangeUID);
    // A listing that was sold, one that was withdrawn and a uid that never existed all end here,
    // as none is in the list.
    if (at == guild->exchange.end()) return kAlreadySell;
    if (SecondsLeft(*at) <= 0) return kSellTimeOver;
    if (at->sellerUID == buyer.uid) return kMyItem;
    // Paying comes after the other checks, so a refused purchase costs no ruby.
    if (!Pay(buyer, kRubyTID, at->info._price)) return kNotEnoughRuby;
    // The buyer's mail must be written before Sell, which erases the listing that the iterator
    // points to.
    PostWhole(buyer, MailKind::kGuildItemExchangeBuyItem, Contents(at->info));
    Sell(accounts, *guild, at, buyer.info._nickName);
    return kSuccess;
}

// Charges nobody and sends no item, but the seller is still paid by mail through Sell.
bool BuyAsScripted(World&, Accounts& accounts, StoredGuild& guild, std::string_view nickname, int64_t exchangeUID) {
    const auto at = FindListing(guild, exchangeUID);
    if (at == guild.exchange.end() || SecondsLeft(*at) <= 0) return false;
    Sell(accounts, guild, at, nickname);
    return true;
}

GuildExchangeCancelResult CancelGuildListing(World& world, Accounts& accounts, Player& player, int64_t exchangeUID) {
    using enum GuildExchangeCancelResult;
    StoredGuild* guild = ExchangeOf(world, player);
    if (!guild) return kNotGuildMember;
    const auto at = FindListing(*guild, exchangeUID);
    // There is no check of the end time, so withdrawing also works on an ended listing and is how
    // its item gets back to the seller.
    if (at == guild->exchange.end()) return kAlreadySell;
    const GuildMember* member = MemberOf(*guild, player.uid);
    const bool isManager = member && member->grade >= 2;
    // Managers may withdraw any member's listing; the item still goes to the seller, not to the
    // manager.
    if (at->sellerUID != player.uid && !isManager) return kNotGuildManager;
    // As in Sell, the copy must be taken before the erasure. The registration fee is not given
    // back.
    const GuildExchangeListing listing = *at;
    guild->exchange.erase(at);
    Record(*guild, listing.info, player.info._nickName, kCancelled);
    if (Player* seller = accounts.FindPlayer(listing.sellerUID))
        PostWhole(*seller, MailKind::kGuildItemSellCancel, Contents(listing.info));
    return kSuccess;
}

}  // namespace vosk::sandbox
