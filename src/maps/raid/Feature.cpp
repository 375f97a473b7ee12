#include "engine/scene/Registry.h"
#include "maps/raid/BossRaidUI.h"

namespace vosk {

VOSK_FEATURE(maps_raid) { registry.Add<BossRaidUI>(); }

}  // namespace vosk
