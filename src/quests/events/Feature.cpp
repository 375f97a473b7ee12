/*
 * Registers the attendance and event components, declares the four tables listed with them, and
 * adds four HUD buttons. The daily attendance window and the event window each get two buttons,
 * one in the extended menu and one in the left menu, and each button has a red dot type of its
 * own.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "quests/events/AttendanceRewardSlotUI.h"
#include "quests/events/AttendanceTables.h"
#include "quests/events/DailyAttendanceUI.h"
#include "quests/events/EventTables.h"
#include "quests/events/EventTypeUI.h"
#include "quests/events/EventUI.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

// Each entry holds the address of a static Instance, not its value, so the table can be a constant
// built before the windows exist. The left menu entries set no label and keep that field's
// default.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Attendance",
     .place = HudMenuButton::kExtendedMenu,
     .order = 160,
     .icon = "Menu_Attendance",
     .caption = "Btn_Main_Attendance",
     .label = "Label_Attendance",
     .window = &DailyAttendanceUI::Instance,
     .redDot = MenuRedDotType::kDailyAttendance},
    {.name = "Btn_Event",
     .place = HudMenuButton::kExtendedMenu,
     .order = 170,
     .icon = "Menu_Event",
     .caption = "Btn_Main_Event",
     .label = "Label_Event",
     .window = &EventUI::Instance,
     .redDot = MenuRedDotType::kEvent},
    {.name = "Btn_OutsideAttendance",
     .place = HudMenuButton::kLeftMenu,
     .order = 10,
     .icon = "Menu_Attendance",
     .caption = "Btn_Main_Attendance",
     .window = &DailyAttendanceUI::Instance,
     .redDot = MenuRedDotType::kOutSideDailyAttendance},
    {.name = "Btn_OutsideEvent",
     .place = HudMenuButton::kLeftMenu,
     .order = 20,
     .icon = "Menu_Event",
     .caption = "Btn_Main_Event",
     .window = &EventUI::Instance,
     .redDot = MenuRedDotType::kOutsideEvent},
};

}  // namespace

VOSK_FEATURE(quests_events) {
    registry.Add<AttendanceRewardSlotUI, SpecialAttendanceRewardSlotUI, DailyAttendanceUI, SpecialAttendanceUI,
                 NewUserAttendanceUI>();
    registry.Add<EventUI>();
    registry.Add<EventTypeUI, EventAttendanceSlotUI>();
    DeclareTable<DailyAttendanceData>(
        registry, {.file = "DailyAttendanceTable", .row = "DailyAttendanceData", .after = "SkillTable"});
    DeclareTable<SpecialAttendanceData>(
        registry, {.file = "EventCheckInTable", .row = "SpecialAttendanceData", .after = "AttributeDamageTable"});
    DeclareTable<EventTableData>(registry, {.file = "EventTable", .after = "MenuInfoTable"});
    // Names EventTable as its predecessor, so renaming that table means changing this entry as
    // well.
    DeclareTable<EventRewardTableData>(registry, {.file = "EventRewardTable", .after = "EventTable"});
    // The lambda needs no capture: kMenus has static storage and is still there when the set-up
    // step runs.
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
