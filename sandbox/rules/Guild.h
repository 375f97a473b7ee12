#pragma once

#include "sandbox/rules/World.h"
#include "wire/GuildLightSearchInfo.h"
#include "wire/GuildMemberInfo.h"
#include "wire/GuildSearchInfo.h"

namespace vosk::sandbox {

/// The sample guilds: the one that the townsperson leads and that players may join, and the others it deals with.
inline constexpr int64_t kOakheart = 5001, kIronwood = 5002, kAshgrove = 5003, kTempest = 5004, kDuskmoor = 5005,
                         kWillow = 5006;

/// The guilds, with the sample guilds made on first use.
std::map<int64_t, StoredGuild>& Guilds(World& world);
StoredGuild* FindGuild(World& world, int64_t guildUID);
/// The name as the client spells it.
StoredGuild* FindGuildByName(World& world, std::string_view name);
/// The player's guild; null outside one.
StoredGuild* GuildOf(World& world, const Player& player);
GuildMember* MemberOf(StoredGuild& guild, int64_t chrUID);

/// What a member's client is told of its guild and of itself.
struct GuildStanding {
    int16_t grade = 0;
    GuildInfo info{.uid = -1};
    bool isAttendance = false;
    bool isAttendanceReward = false;
    bool isWeeklyReward = false;
    int64_t weeklyPoint = 0;
    int64_t prevWeeklyPoint = 0;
};
/// The record of a player outside a guild has the uid -1.
GuildStanding StandingOf(World& world, const Player& player);
std::vector<GuildMemberInfo> ListMembers(World& world, StoredGuild& guild);

/// Makes the player a member (the join notice first, then the new-member notice to the others) and forgets its
/// applications and invitations elsewhere.
void Admit(World& world, Player& player, StoredGuild& guild, uint8_t grade);
/// Makes the player a member, and tells its client with the join notice, which alone makes it one there, and then
/// its guild's enemies and allies.
void JoinGuild(World& world, Player& player, int64_t guildUID, uint8_t grade);
/// For tests: what the member did yesterday and last week, which decides its waiting rewards.
void SetGuildHistory(World& world, Player& player, bool attendedYesterday, int64_t prevWeeklyPoint);

enum class GuildAttendanceResult : int16_t { kSuccess, kAlreadyToday, kFirstDay };
/// Once a UTC day; `count` is the guild's attendance of today after it.
GuildAttendanceResult Attend(World& world, Player& player, int16_t& count);
/// The reward of yesterday's attendance, or of last week's points, by mail; 1 when none waits.
uint8_t TakeAttendanceReward(World& world, Player& player);
uint8_t TakeWeeklyReward(World& world, Player& player);

enum class GuildDonationResult : uint8_t {
    kSuccess,
    kNotEnoughCostItem,
    kNotGuildMember,
    kDonationCountMax,
    kDonationCountMaxGuild,
    kInventoryFull
};
/// Takes the cost, and tells of it with a fresh character record; the guild gains its experience and points, the
/// member its points, and the reward comes by mail.
GuildDonationResult Donate(World& world, Player& player, uint8_t donationType);
/// The donations the member may still make today, and those the guild made today.
std::pair<uint8_t, uint8_t> DonationCounts(World& world, const Player& player);

/// The guilds of one relation of the player's guild: its enemies, its allies, those it asked and those that asked it.
enum class Relation { kEnemy, kAlly, kAsked, kAskers };
std::vector<GuildLightSearchInfo> ListRelation(World& world, const Player& player, Relation relation);
/// The uids of the enemies or the allies, for the name plates.
std::vector<int64_t> RelationUIDs(World& world, const Player& player, Relation relation);
/// Tells a member's game its guild's enemies and allies, as the server does unasked; nothing without a guild.
void TellGuildRelations(World& world, const Player& player);

// Each returns the result code of its reply, as the client's enumeration numbers it.
uint8_t DeclareEnemy(World& world, const Player& player, std::string_view guildName);
uint8_t RemoveEnemy(World& world, const Player& player, int64_t guildUID);
uint8_t AskForAlliance(World& world, const Player& player, std::string_view guildName);
uint8_t WithdrawAllianceRequest(World& world, const Player& player, int64_t guildUID);
uint8_t RejectAllianceRequest(World& world, const Player& player, int64_t guildUID);
uint8_t AcceptAllianceRequest(World& world, const Player& player, int64_t guildUID);
uint8_t EndAlliance(World& world, const Player& player, int64_t guildUID);

/// With an empty name the guilds recommended to a player outside a guild (all but its own), else those whose name
/// holds it, in any case; fewer than one answers 1.
int16_t SearchGuilds(World& world, const Player& player, std::string_view name, std::vector<GuildSearchInfo>& found);
enum class GuildJoinResult : int16_t {
    kSuccess,
    kNotFoundGuild,
    kFullMember,
    kWait,
    kMaxWaitUse,
    kAlreadyJoinWait,
    kMaxRequest,
    kRefuseJoin,
    kAlreadyJoinGuild,
};
/// A guild that takes anyone takes the player at once (the join notice goes out first); one that approves its members
/// keeps the application.
GuildJoinResult AskToJoin(World& world, Player& player, int64_t guildUID);
/// The guilds the player has applied to, and those that invited it, with the date of each.
std::vector<GuildSearchInfo> ListApplications(World& world, const Player& player);
std::vector<GuildSearchInfo> ListInvitations(World& world, const Player& player);
/// The best 50 guilds by their points, with their places in the previous ranking.
std::vector<GuildSearchInfo> RankGuilds(World& world);
/// Withdraws the player's application to that guild, or every one for -1.
void CancelApplications(World& world, const Player& player, int64_t guildUID);
/// Turns down that guild's invitation, or every one for -1.
void RejectInvitations(World& world, const Player& player, int64_t guildUID);
enum class GuildInviteAcceptResult : uint8_t {
    kSuccess,
    kGuildMember,
    kNotFoundGuild,
    kGuildMemberMax,
    kNotFoundInvite,
};
/// Joins as a member (the join notice goes out first) and forgets the player's other applications and invitations.
GuildInviteAcceptResult AcceptInvitation(World& world, Player& player, int64_t guildUID);

// What the sandbox's own guilds do, in tests by `Director` and by hand by a whisper to the townsperson.
/// That guild asks the player's guild for an alliance.
bool ScriptedAskForAlliance(World& world, int64_t fromGuild, int64_t toGuild);
/// That guild answers the request of the player's guild.
bool ScriptedAnswerAlliance(World& world, int64_t answeringGuild, int64_t askingGuild, bool isAccepted);
/// That guild invites the player, or withdraws its invitation (with the notice).
bool ScriptedInvite(World& world, int64_t guildUID, Player& player);
bool ScriptedWithdrawInvitation(World& world, int64_t guildUID, Player& player);
/// That guild's managers take the player's application (the join notice makes it a member) or turn it down.
bool ScriptedAnswerApplication(World& world, int64_t guildUID, Player& player, bool isAccepted);
/// A line whispered to the townsperson: "guild" takes the player into Oakheart as a sub-master; "recruit" brings a
/// player below the level that may join a guild up to it; "ally NAME" has that guild ask the player's guild for an
/// alliance; "accept NAME" and "reject NAME" have it answer the player's guild; "invite NAME" and "uninvite NAME" have
/// it invite the player or withdraw the invitation; "admit NAME" and "refuse NAME" have it answer the player's
/// application. False for any other line.
bool PlayGuildCommand(World& world, Player& player, std::string_view line);

}  // namespace vosk::sandbox
