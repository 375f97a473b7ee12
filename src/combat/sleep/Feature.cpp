#include "combat/sleep/SleepModeUI.h"
#include "combat/sleep/UnlockMode.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(combat_sleep) {
    registry.Add<SleepModeUI>();
    registry.Add<UnlockMode>();
}

}  // namespace vosk
