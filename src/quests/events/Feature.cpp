#include "engine/scene/Registry.h"
#include "quests/events/EventTypeUI.h"

namespace vosk {

VOSK_FEATURE(quests_events) { registry.Add<EventTypeUI>(); }

}  // namespace vosk
