#include "engine/scene/Registry.h"
#include "quests/restore/DeathPenaltyUI.h"
#include "quests/restore/ExpRestoreUI.h"
#include "quests/restore/RestoreEventUI.h"
#include "quests/restore/RestoreUI.h"

namespace vosk {

VOSK_FEATURE(quests_restore) {
    registry.Add<ExpRestoreUI>();
    registry.Add<RestoreUI>();
    registry.Add<RestoreEventUI>();
    registry.Add<DeathPenaltyUI>();
}

}  // namespace vosk
