#pragma once

#include <cstdint>

namespace vosk {

/// The engine's time, in seconds, read from `Clock`.
class Time {
public:
    static constexpr float kFixedDelta = 0.02f;

    /// Game time that this frame covers; `kFixedDelta` inside a fixed step.
    static float Delta();
    static float UnscaledDelta();
    /// Game time since the engine started, as of this frame.
    static double Now();
    /// Real time since the engine started, unaffected by the scale.
    static double RealNow();
    static int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);
};

/// Orders changes and their observers. Both take a new stamp, so a change within one frame is never missed.
using ChangeStamp = int64_t;
/// Greater than every earlier stamp, and than 0.
ChangeStamp NextChangeStamp();

}  // namespace vosk
