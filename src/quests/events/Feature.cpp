#include "engine/scene/Registry.h"
#include "quests/events/DailyAttendanceUI.h"
#include "quests/events/EventTypeUI.h"
#include "quests/events/EventUI.h"

namespace vosk {

VOSK_FEATURE(quests_events) {
    registry.Add<DailyAttendanceUI>();
    registry.Add<EventUI>();
    registry.Add<EventTypeUI>();
}

}  // namespace vosk
