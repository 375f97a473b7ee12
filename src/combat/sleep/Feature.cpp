/*
 * Registers the sleep components and, during set-up, adds the menu button and a logout handler.
 */
#include "combat/sleep/Mirror.h"
#include "combat/sleep/SleepModeInventoryUI.h"
#include "combat/sleep/SleepModeUI.h"
#include "combat/sleep/SleepTimer.h"
#include "combat/sleep/UnlockMode.h"
#include "engine/scene/Registry.h"
#include "foundation/app/PlatformHelper.h"
#include "ui/hud/HudMenus.h"

namespace vosk {

namespace {

// The button leads to SleepTimer rather than to the sleep window. Its method is given by name as a
// string, so renaming StartSleepMode means changing it here too.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Sleep",
     .place = HudMenuButton::kExtendedMenu,
     .order = 210,
     .icon = "Menu_Sleep",
     .caption = "Btn_Main_Sleep",
     .window = &SleepTimer::Instance,
     .open = "StartSleepMode",
     .sound = HudMenuButton::kNoSound,
     .closesMenu = false},
};

}  // namespace

VOSK_FEATURE(combat_sleep) {
    registry.Add<Mirror, SleepModeInventoryUI, SleepModeSlotUI, SleepModeUI, SleepTimer, UnlockMode>();
    registry.AddSetUp([] {
        AddHudMenus(kMenus);
        // Idle time is counted again from the next login.
        PlatformHelper::LoggingOut.Declare([] {
            // Logging out can happen while no SleepTimer exists.
            if (SleepTimer::Instance) SleepTimer::Instance->_isLogIn = false;
        });
    });
}

}  // namespace vosk
