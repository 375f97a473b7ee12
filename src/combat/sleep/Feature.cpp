#include "combat/sleep/Mirror.h"
#include "combat/sleep/SleepModeInventoryUI.h"
#include "combat/sleep/SleepModeUI.h"
#include "combat/sleep/SleepTimer.h"
#include "combat/sleep/UnlockMode.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(combat_sleep) {
    registry.Add<Mirror, SleepModeInventoryUI, SleepModeSlotUI, SleepModeUI, SleepTimer, UnlockMode>();
}

}  // namespace vosk
