#include "engine/scene/Registry.h"
#include "guild/join/GuildRequestPresentUI.h"

namespace vosk {

VOSK_FEATURE(guild_join) { registry.Add<GuildRequestPresentUI>(); }

}  // namespace vosk
