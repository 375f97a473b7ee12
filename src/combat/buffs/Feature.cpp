#include "combat/buffs/BuffInfoUI.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(combat_buffs) { registry.Add<BuffInfoUI>(); }

}  // namespace vosk
