/*
 * Shares out a guild's rubies among its members and keeps the record of each distribution.
 * Distribute and ScriptedDistribute differ only in how they find the manager and the allotment;
 * both end in PayOut, which checks everything, deducts the total, writes the record, mails the
 * receivers and tells the members the new balance. The records are kept latest first, and both the
 * numbering and the listings rely on that order. SeedDistributions gives a guild its sample past.
 */
#include "sandbox/rules/GuildDistribution.h"

#include <set>

#include "items/data/Currencies.h"
#include "platform/Clock.h"
#include "sandbox/Accounts.h"
#include "sandbox/rules/Guild.h"
#include "sandbox/rules/Mail.h"
#include "wire/GuildContentMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr uint8_t kSubMaster = 2;
constexpr int64_t kDay = 86'400;

// The front record is the latest and so has the highest number. After the two seeded records the
// next is 3; a guild without records starts at 1.
int64_t NextIndex(const StoredGuild& guild) {
    return guild.distributions.empty() ? 1 : guild.distributions.front().record._distributionIdx + 1;
}

// Checked whole before anything moves: a refusal pays nobody.
GuildDistributionResult PayOut(Accounts& accounts, StoredGuild& guild, const GuildMember& manager,
                               const std::vector<GuildRubyDistributionInfo>& allotment) {
    if (manager.grade < kSubMaster) return GuildDistributionResult::kNotGuildManager;
    // An empty allotment, an amount below 1 and a member named twice all give the same result.
    if (allotment.empty()) return GuildDistributionResult::kInvalidRubyCount;
    std::set<int64_t> named;
    int64_t total = 0;
    for (const GuildRubyDistributionInfo& share : allotment) {
        // The set refuses a uid it already holds, which catches a member named twice before two
        // shares can be paid.
        if (share._distributionRubyCount < 1 || !named.insert(share._chrUID).second) {
            return GuildDistributionResult::kInvalidRubyCount;
        }
        if (!MemberOf(guild, share._chrUID)) return GuildDistributionResult::kNotGuildMemberIncluded;
        // Each share is at most what the guild holds, so the sum stays in range while it is checked.
        if (share._distributionRubyCount > guild.info.guildRuby - total) return GuildDistributionResult::kTotalRubyOver;
        // With 1000 rubies in the guild and shares of 600 and 500, the first passes and the second
        // is refused, since 500 is more than the 400 left.
        total += share._distributionRubyCount;
    }
    // The first change to the guild; each share has passed its checks by now, and nothing below
    // can refuse.
    guild.info.guildRuby -= total;
    // Taken before the insertion, because NextIndex reads the front record and the new, still
    // empty one would be there.
    const int64_t index = NextIndex(guild);
    GuildDistribution& entry = *guild.distributions.insert(guild.distributions.begin(), GuildDistribution{});
    entry.record = {._distributionIdx = index,
                    ._distributionTime = Clock::UnixSeconds(),
                    ._managerNIckname = manager.nickname,
                    ._distributionTotalRubyCount = total};
    for (const GuildRubyDistributionInfo& share : allotment) {
        // Dereferenced without a test because the checking loop has already found each of these
        // members.
        const GuildMember& member = *MemberOf(guild, share._chrUID);
        entry.receivers.push_back(
            {._nickname = member.nickname, ._distributionRubyCount = share._distributionRubyCount});
        // A scripted member is entered among the receivers but gets no mail, and the same goes for
        // a uid without a player. The share is deducted from the guild either way.
        if (Player* receiver = member.isScripted ? nullptr : accounts.FindPlayer(share._chrUID)) {
            Post(*receiver, MailKind::kGuildDistributionRuby, kRubyTID, share._distributionRubyCount);
        }
    }
    // All members are told, not just the receivers, and only after the deduction, so the message
    // carries the remaining rubies.
    for (const GuildMember& member : guild.members) {
        if (const Player* listener = member.isScripted ? nullptr : accounts.FindPlayer(member.chrUID)) {
            listener->Send(S2C_Guild_Distribution_Noti_Send, guild.info.guildRuby);
        }
    }
    return GuildDistributionResult::kSuccess;
}

// Builds one past trade for the sample history. The seller's part is worked out in whole numbers:
// a price of 12000 settles at 10800, while a withdrawn item settles at 0.
GuildItemExchangeHistoryInfo Trade(int64_t uid, int64_t time, const char* seller, const char* buyer, bool isBought,
                                   int32_t price, int32_t tid, int32_t count) {
    return {._uid = uid,
            ._exchangeTime = time,
            ._registerNickname = seller,
            ._buyerNickname = buyer,
            ._actionType = static_cast<uint8_t>(isBought ? 1 : 0),
            ._registPrice = price,
            ._settlementPrice = isBought ? price * 9 / 10 : 0,
            ._tableID = tid,
            ._itemCount = count};
}

}  // namespace

GuildDistributionResult Distribute(World& world, Accounts& accounts, const Player& manager,
                                   const std::vector<GuildRubyDistributionInfo>& allotment) {
    StoredGuild* guild = GuildOf(world, manager);
    const GuildMember* self = guild ? MemberOf(*guild, manager.info._chrUID) : nullptr;
    // A player outside a guild and one missing from its member list get the same answer as a
    // member of too low a grade.
    if (!self) return GuildDistributionResult::kNotGuildManager;
    return PayOut(accounts, *guild, *self, allotment);
}

GuildDistributionResult ScriptedDistribute(World& world, Accounts& accounts, int64_t guildUID,
                                           std::string_view managerNickname, int64_t amount) {
    StoredGuild* guild = FindGuild(world, guildUID);
    if (!guild) return GuildDistributionResult::kNotGuildManager;
    // The manager is looked up by nickname, and PayOut still checks the grade, so naming an
    // ordinary member is refused.
    const auto manager = std::ranges::find(guild->members, managerNickname, &GuildMember::nickname);
    if (manager == guild->members.end()) return GuildDistributionResult::kNotGuildManager;
    std::vector<GuildRubyDistributionInfo> allotment;
    for (const GuildMember& member : guild->members) {
        // Each player member gets the full amount, so 500 for three players needs 1500 rubies. If
        // all members are scripted, the allotment stays empty and PayOut answers
        // kInvalidRubyCount.
        if (!member.isScripted) allotment.push_back({._chrUID = member.chrUID, ._distributionRubyCount = amount});
    }
    const GuildMember managerCopy = *manager;
    return PayOut(accounts, *guild, managerCopy, allotment);
}

int64_t GuildRubyOf(World& world, const Player& player) {
    const StoredGuild* guild = GuildOf(world, player);
    return guild ? guild->info.guildRuby : 0;
}

std::vector<GuildRubyDistributionHistoryIdxInfo> ListDistributions(World& world, const Player& player) {
    std::vector<GuildRubyDistributionHistoryIdxInfo> list;
    if (const StoredGuild* guild = GuildOf(world, player)) {
        for (const GuildDistribution& entry : guild->distributions) list.push_back(entry.record);
    }
    return list;
}

std::vector<GuildRubyDistributionHistoryInfo> ListReceivers(World& world, const Player& player, int64_t index) {
    const StoredGuild* guild = GuildOf(world, player);
    if (!guild) return {};
    for (const GuildDistribution& entry : guild->distributions) {
        // An unknown index gives an empty list, just as being outside a guild does.
        if (entry.record._distributionIdx == index) return entry.receivers;
    }
    return {};
}

// Two distributions by Wren and its sub-master, one to a member who has since left.
void SeedDistributions(StoredGuild& guild) {
    guild.info.guildRuby = 48'000;
    const int64_t now = Clock::UnixSeconds();
    // Entries must stand latest first for NextIndex to work, and each total equals the sum of its
    // receivers: three times 500 is 1500, and 1200, 1000 and 800 make 3000.
    guild.distributions = {
        {.record = {._distributionIdx = 2,
                    ._distributionTime = now - 2 * kDay,
                    ._managerNIckname = "Bramble",
                    ._distributionTotalRubyCount = 1'500},
         .receivers = {{"Thistle", 500}, {"Hazel", 500}, {"Sorrel", 500}}},
        {.record = {._distributionIdx = 1,
                    ._distributionTime = now - 9 * kDay,
                    ._managerNIckname = "Wren",
                    ._distributionTotalRubyCount = 3'000},
         .receivers = {{"Bramble", 1'200}, {"Marrow", 1'000}, {"Juniper", 800}}},
    };
    // This replaces the guild's whole exchange history, also latest first, as the exchange's own
    // records are kept.
    guild.exchangeHistory = {
        Trade(801, now - 3'600, "Hazel", "Sorrel", true, 12'000, 20102, 1),
        Trade(802, now - 4 * 3'600, "Linden", "Linden", false, 900, 10101, 20),
        Trade(803, now - kDay, "Thistle", "Bramble", true, 3'500, 7101, 15),
    };
}

}  // namespace vosk::sandbox
