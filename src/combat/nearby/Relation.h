#pragma once

#include <cstdint>

/// How another player stands to the player, by guild and party. A guild uid of 0 or less is no guild.
namespace vosk::nearby {

bool IsPartyMember(int64_t chrUID);
bool HasOwnGuild();
bool IsOwnGuild(int64_t guildUID);
bool IsEnemyGuild(int64_t guildUID);
bool IsAllianceGuild(int64_t guildUID);

}  // namespace vosk::nearby
