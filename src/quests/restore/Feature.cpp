#include "engine/scene/Registry.h"
#include "quests/restore/DeathPenaltyUI.h"

namespace vosk {

VOSK_FEATURE(quests_restore) { registry.Add<DeathPenaltyUI>(); }

}  // namespace vosk
