#include "engine/scene/Registry.h"
#include "guild/core/GuildUI.h"

namespace vosk {

VOSK_FEATURE(guild_core) { registry.Add<GuildUI>(); }

}  // namespace vosk
