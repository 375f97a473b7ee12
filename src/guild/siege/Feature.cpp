#include "engine/scene/Registry.h"
#include "guild/siege/PopupSiegeTeleportMap.h"
#include "guild/siege/SiegeUI.h"

namespace vosk {

VOSK_FEATURE(guild_siege) {
    registry.Add<PopupSiegeTeleportMap>();
    registry.Add<SiegeUI>();
}

}  // namespace vosk
