/*
 * Each update takes one of two paths, chosen by isSleepModeStarted in the settings: awake, it
 * measures the time since the last touch; asleep, it adds up game time and checks for a reason to
 * wake. Starting and ending sleep only show and hide SleepModeUI.
 */
#include "combat/sleep/SleepTimer.h"

#include "combat/sleep/SleepModeUI.h"
#include "network/Network.h"
#include "platform/Input.h"
#include "ui/settings/GameSettingUI.h"
#include "world/manager/WorldManager.h"

namespace vosk {

void SleepTimer::Declare(ClassInfo& type) { VOSK_METHODS(StartSleepMode); }

void SleepTimer::OnUpdate() {
    const GameSettingUI* settings = GameSettingUI::Instance;
    const WorldManager* world = WorldManager::Instance;
    if (!settings || !world || !world->_playerCharacter) return;
    if (!settings->isSleepModeStarted) {
        SleepModeTime = 0;
        return CountIdleTime(settings->SleepModeTime());
    }
    SleepModeTime += Time::Delta();
    const bool isDisconnected = Network::Instance && !Network::Instance->_bConnect;
    if (isDisconnected || (world->IsPVPState() && settings->SleepModePVP() == 0)) EndSleepMode();
}

void SleepTimer::CountIdleTime(float limit) {
    // Only the end of a touch is activity; a finger that rests on the screen is not.
    const bool wasTouched = !Input::Touches().empty() && Input::Touches().front().phase == TouchPhase::kEnded;
    // The first update after _isLogIn was false restarts the clock, so earlier time does not count
    // as idle. A limit of 0 or less never starts sleep from here.
    if (!std::exchange(_isLogIn, true) || wasTouched) _lastTouchedTime = Time::RealNow();
    if (limit > 0 && Time::RealNow() - _lastTouchedTime > limit) StartSleepMode();
}

void SleepTimer::StartSleepMode() { SleepModeUI::Instance->Show(); }

void SleepTimer::EndSleepMode() { SleepModeUI::Instance->Hide(); }

}  // namespace vosk
