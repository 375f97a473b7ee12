#include "engine/scene/Registry.h"
#include "guild/core/Guild.h"
#include "guild/core/GuildInfoUI.h"
#include "guild/core/GuildManagementUI.h"
#include "guild/core/GuildMemberList.h"
#include "guild/core/GuildUI.h"

namespace vosk {

VOSK_FEATURE(guild_core) {
    registry.Add<Guild>();
    registry.Add<GuildInfoUI>();
    registry.Add<GuildMemberList>();
    registry.Add<GuildUI>();
    registry.Add<GuildManagementUI>();
}

}  // namespace vosk
