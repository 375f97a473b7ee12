#pragma once

#include "engine/Math.h"
#include "engine/scene/Time.h"
#include "platform/Clock.h"

namespace vosk {

/// The engine's time, whatever its scale.
class RealTime {
public:
    static float time() { return static_cast<float>(Time::RealNow()); }
    static float deltaTime() { return Time::UnscaledDelta(); }
};

class RealTimeDelayCounter {
public:
    /// Real seconds since this object was made.
    float DeltaTime() const { return static_cast<float>(Clock::Now() - _start); }

private:
    double _start = Clock::Now();
};

/// Measures the real time between calls of `Update`. The timer made last is the one in use; it starts paused.
class RealTimeTimer {
public:
    RealTimeTimer();
    ~RealTimeTimer();
    RealTimeTimer(const RealTimeTimer&) = delete;
    RealTimeTimer& operator=(const RealTimeTimer&) = delete;

    static void Update();
    /// 0 without a timer and while it is paused. The first step after a pause covers the pause.
    static float DeltaTime();
    static void SetPause(bool isPause);

private:
    void CalculateDeltaTime();

    static inline RealTimeTimer* Instance = nullptr;

    double _latest = Clock::Now();
    float _deltaTime = 0;
    bool _isPause = true;
};

/// A delay in frame time.
class DelayCounter {
public:
    explicit DelayCounter(float delay) : _delay(delay) {}

    /// Counts this frame and tells whether the delay is over.
    bool Proceed();
    void Reset() { *this = DelayCounter(_delay); }
    bool IsFinished() const { return _isFinished; }

private:
    float _delay;
    float _counter = 0;
    bool _isFinished = false;
};

/// A number that grows evenly from 0 to `value` in `countTime` seconds of frame time.
class StopwatchCounter {
public:
    StopwatchCounter(float value, float countTime)
        : _endValue(value), _countTime(countTime), _valuePerSec(value / countTime) {}

    /// Counts this frame. False from the call after the one that reached the end.
    bool Proceed();
    int EndIntValue() const { return SaturatingCast(_endValue); }
    int CurIntValue() const { return SaturatingCast(_curValue); }

private:
    float _endValue, _countTime, _valuePerSec;
    float _curValue = 0;
};

}  // namespace vosk
