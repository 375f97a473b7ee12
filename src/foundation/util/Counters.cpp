/*
 * Advances the counters by one step per call, so each must be driven once a frame.
 */
#include "foundation/util/Counters.h"

namespace vosk {

RealTimeTimer::RealTimeTimer() { Instance = this; }

RealTimeTimer::~RealTimeTimer() {
    // A timer replaced by a later one must not clear the pointer to its successor.
    if (Instance == this) Instance = nullptr;
}

void RealTimeTimer::Update() {
    if (Instance) Instance->CalculateDeltaTime();
}

float RealTimeTimer::DeltaTime() { return Instance ? Instance->_deltaTime : 0; }

void RealTimeTimer::SetPause(bool isPause) {
    if (Instance) Instance->_isPause = isPause;
}

void RealTimeTimer::CalculateDeltaTime() {
    const double now = Clock::Now();
    // A paused step leaves `_latest` alone, since the exchange is not evaluated.
    _deltaTime = _isPause ? 0 : static_cast<float>(now - std::exchange(_latest, now));
}

bool DelayCounter::Proceed() {
    _counter += Time::Delta();
    return _isFinished = _counter >= _delay;
}

bool StopwatchCounter::Proceed() {
    if (_countTime < 0) return false;
    _countTime -= Time::Delta();
    _curValue += Time::Delta() * _valuePerSec;
    // Rounding may leave the value just short when the time is up.
    if (_curValue >= _endValue || _countTime < 0) {
        _curValue = _endValue;
        // Makes the next call answer false, while this one still reports the end value.
        _countTime = -1;
    }
    return true;
}

}  // namespace vosk
