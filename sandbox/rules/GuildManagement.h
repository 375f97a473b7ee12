#pragma once

#include "sandbox/rules/Guild.h"
#include "wire/GuildRaidInfo.h"

// Founding a guild and running it: its information, name and mark, leaving and dissolving it, its raids and its
// missions' rewards. Each returns the result code of its reply, as the client's enumeration numbers it.

namespace vosk::sandbox {

/// Takes the price, makes the guild with the player as its master, and tells the client with the join notice,
/// which goes before the success.
int16_t FoundGuild(World& world, Player& player, int32_t mark, std::string_view name, std::string_view profile,
                   uint8_t joinType, uint8_t playRule);
uint8_t ModifyGuildInfo(World& world, const Player& player, std::string_view notice, std::string_view profile,
                        uint8_t joinType, uint8_t playRule);
/// A manager's rename takes one ticket and tells the other members; `tickets` is what is left after it.
uint8_t RenameGuild(World& world, const Player& player, std::string_view name, uint8_t& tickets);
/// Takes the price of a new mark from the manager, with a fresh character record.
uint8_t ChangeGuildMark(World& world, Player& player, int32_t mark);
int16_t LeaveGuild(World& world, Player& player);
/// The master's dissolution; the other members hear of it.
int16_t DestroyGuild(World& world, Player& player);

/// The guild's raid keys and the state of each raid of the table.
std::vector<GuildRaidInfo> GuildRaids(World& world, const Player& player, int32_t& keyCount);
/// A manager's opening takes a key; the raid stays open for its running time.
uint8_t OpenGuildRaid(World& world, const Player& player, int32_t raidTID);
/// Takes the member into the raid's arena, and tells it of the raid's step.
uint8_t EnterGuildRaid(World& world, Player& player, int32_t raidTID);
/// A raid boss that falls clears the raid of the guild that raised it.
void ClearGuildRaid(World& world, const Npc& fallen);

/// The player's guild gains the experience and points of a mission its member finished.
void RewardGuild(World& world, const Player& player, int64_t exp, int64_t points);
/// For tests: the raid keys of the player's guild, its level and its rubies.
void SetGuildRaidKeys(World& world, const Player& player, int32_t keys);
void SetGuildLevel(World& world, const Player& player, int16_t level);

/// What a guild's own members do, by `Director` and by a whisper to the townsperson: the guild disbands, or renames
/// itself.
bool ScriptedDisband(World& world, int64_t guildUID);
bool ScriptedRename(World& world, int64_t guildUID, std::string_view name);
/// "disband" has the player's guild disband; "rename NAME" has its master rename it. False for any other line.
bool PlayGuildManagementCommand(World& world, Player& player, std::string_view line);

}  // namespace vosk::sandbox
