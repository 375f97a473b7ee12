#include "engine/scene/Registry.h"
#include "guild/divide/GuildDivideRegistWindowUI.h"

namespace vosk {

VOSK_FEATURE(guild_divide) { registry.Add<GuildDivideRegistWindowUI>(); }

}  // namespace vosk
