#pragma once

#include "sandbox/rules/World.h"
#include "wire/GuildRubyDistributionInfo.h"

namespace vosk::sandbox {

class Accounts;

/// As the client's enumeration numbers the results.
enum class GuildDistributionResult : uint8_t {
    kSuccess,
    kNotGuildManager,
    kTotalRubyOver,
    kNotGuildMemberIncluded,
    kInvalidRubyCount
};

/// A manager gives the guild's rubies to members: each named member once, with a positive amount, in all no more
/// than the guild holds. Every receiver gets its rubies by mail, the distribution is recorded, and the guild's members
/// who play hear the guild's rubies afterwards. A refusal changes nothing.
GuildDistributionResult Distribute(World& world, Accounts& accounts, const Player& manager,
                                   const std::vector<GuildRubyDistributionInfo>& allotment);
/// For tests: that member of the guild gives each of its player members `amount` rubies, as a manager would.
GuildDistributionResult ScriptedDistribute(World& world, Accounts& accounts, int64_t guildUID,
                                           std::string_view managerNickname, int64_t amount);

/// The guild's rubies; 0 outside a guild.
int64_t GuildRubyOf(World& world, const Player& player);
/// The distributions of the player's guild, the latest first, and the receivers of one of them.
std::vector<GuildRubyDistributionHistoryIdxInfo> ListDistributions(World& world, const Player& player);
std::vector<GuildRubyDistributionHistoryInfo> ListReceivers(World& world, const Player& player, int64_t index);

/// The sample guild's rubies and past distributions, and the trades its exchange finished before.
void SeedDistributions(StoredGuild& guild);

}  // namespace vosk::sandbox
