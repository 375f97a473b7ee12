#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// Starts sleep mode when the game is left untouched, and ends it when the player is needed.
class SleepTimer : public Component {
    VOSK_COMPONENT(SleepTimer, Component)

public:
    static inline Ref<SleepTimer> Instance;

    void OnUpdate() override;

    /// Whatever the idle choice.
    void StartSleepMode();
    void EndSleepMode();
    /// A `Time::RealNow`.
    void ChangeLastTouchedTime(double time) { _lastTouchedTime = time; }

    /// Seconds of game time asleep; 0 while awake.
    double SleepModeTime = 0;
    /// Idle time is being counted for this login.
    bool _isLogIn = false;

private:
    void CountIdleTime(float limit);

    double _lastTouchedTime = 0;
};

}  // namespace vosk
