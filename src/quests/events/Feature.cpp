#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "quests/events/AttendanceTables.h"
#include "quests/events/DailyAttendanceUI.h"
#include "quests/events/EventTables.h"
#include "quests/events/EventTypeUI.h"
#include "quests/events/EventUI.h"

namespace vosk {

VOSK_FEATURE(quests_events) {
    registry.Add<DailyAttendanceUI>();
    registry.Add<EventUI>();
    registry.Add<EventTypeUI>();
    DeclareTable<DailyAttendanceData>(
        registry, {.file = "DailyAttendanceTable", .row = "DailyAttendanceData", .after = "SkillTable"});
    DeclareTable<SpecialAttendanceData>(
        registry, {.file = "SpecialAttendanceTable", .row = "SpecialAttendanceData", .after = "AttributeDamageTable"});
    DeclareTable<EventTableData>(registry, {.file = "EventTable", .after = "MenuInfoTable"});
    DeclareTable<EventRewardTableData>(registry, {.file = "EventRewardTable", .after = "EventTable"});
}

}  // namespace vosk
