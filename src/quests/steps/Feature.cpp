#include "engine/scene/Registry.h"
#include "quests/steps/QuestProgressUI.h"

namespace vosk {

VOSK_FEATURE(quests_steps) { registry.Add<QuestProgressUI>(); }

}  // namespace vosk
