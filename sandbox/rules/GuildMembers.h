#pragma once

#include "sandbox/Accounts.h"
#include "sandbox/rules/World.h"
#include "wire/GuildHistoryInfo.h"
#include "wire/GuildInviteChrInfo.h"
#include "wire/GuildJoinUserInfo.h"

namespace vosk::sandbox {

// What a guild's members do with each other: the managers' lists of applications and invitations, grades, expelling,
// the mastership, comments and the activity history. Each returns the result code of its reply, as the client's
// enumeration numbers it. The accounts find the characters that are not on a map.

/// Characters that the sandbox plays outside any guild, who apply, and answer invitations, when told to.
struct Wanderer {
    int64_t chrUID;
    const char* nickname;
    int16_t level;
    int32_t classID;
};
inline constexpr Wanderer kWanderers[] = {
    {9'100'001, "Pip", 14, 1}, {9'100'002, "Quill", 16, 2}, {9'100'003, "Rook", 22, 3}, {9'100'004, "Sage", 11, 1}};

/// The history a category keeps at most.
inline constexpr size_t kMaxGuildHistorySize = 100;

/// The new-member notice, to the guild's members in the game other than the new one.
void TellNewMember(World& world, const StoredGuild& guild, int64_t chrUID, const std::string& nickname);
/// The sample guild's past donations.
void SeedHistory(StoredGuild& guild);
void RecordDonation(StoredGuild& guild, const GuildMember& member, bool isRuby);

std::vector<GuildJoinUserInfo> ListJoinRequests(World& world, Accounts& accounts, const Player& manager);
std::vector<GuildInviteChrInfo> ListGuildInvitations(World& world, Accounts& accounts, const Player& manager);
/// -1 turns down every application.
int16_t RejectJoinRequest(World& world, Accounts& accounts, const Player& manager, int64_t chrUID);
/// The join notice reaches the applicant before the manager hears of the success.
int16_t AcceptJoinRequest(World& world, Accounts& accounts, const Player& manager, int64_t chrUID);
uint8_t InviteToGuild(World& world, Accounts& accounts, const Player& manager, std::string_view nickname);
uint8_t WithdrawGuildInvitation(World& world, Accounts& accounts, const Player& manager, int64_t chrUID);
/// The comment, trimmed and cut to 12 characters, is written into `message`.
int16_t ChangeMemberMessage(World& world, const Player& player, std::string& message);
int16_t ChangeMemberType(World& world, Accounts& accounts, const Player& manager, int64_t chrUID, int16_t type);
int16_t ExpelMember(World& world, Accounts& accounts, const Player& manager, int64_t chrUID);
/// The other members in the game hear of it as the master does.
int16_t ChangeMaster(World& world, Accounts& accounts, const Player& master, int64_t chrUID);
/// One category, the newest last, at most 100.
std::vector<GuildHistoryInfo> ListHistory(World& world, const Player& player, uint8_t type);

// What the sandbox's own characters do, in tests by `Director` and by hand by a whisper to the townsperson.
/// A wanderer applies to the guild, or withdraws its application (the managers hear of it).
bool ScriptedApply(World& world, int64_t guildUID, std::string_view nickname);
bool ScriptedWithdrawApplication(World& world, int64_t guildUID, std::string_view nickname);
/// A wanderer that the guild invited joins it (the members hear of the new member) or declines (the managers do).
bool ScriptedAnswerInvitation(World& world, int64_t guildUID, std::string_view nickname, bool isAccepted);
/// The guild's master changes the player's grade, or expels it; the player hears of it.
bool ScriptedSetGrade(World& world, Player& player, uint8_t grade);
bool ScriptedExpel(World& world, Player& player);
/// Fills the guild with sandbox members up to what its level holds.
void FillGuild(World& world, int64_t guildUID);
/// A line whispered to the townsperson: "apply NAME", "unapply NAME", "join NAME" and "decline NAME" for a wanderer and
/// the player's guild; "promote", "demote" and "expel" for the player itself; "fill" fills the player's guild. False
/// for any other line.
bool PlayGuildMemberCommand(World& world, Player& player, std::string_view line);

}  // namespace vosk::sandbox
