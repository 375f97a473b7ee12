#include "engine/scene/Registry.h"
#include "quests/scenario/ScenarioUI.h"

namespace vosk {

VOSK_FEATURE(quests_scenario) { registry.Add<ScenarioUI>(); }

}  // namespace vosk
