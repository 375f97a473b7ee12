#pragma once

#include <cstdint>

namespace vosk {

/// The source of all time. It follows the machine until a test takes it over; it then moves only by `Advance`.
class Clock {
public:
    /// Seconds on a clock that never goes back, from an arbitrary origin.
    static double Now();
    /// Milliseconds since 1970-01-01 UTC.
    static int64_t UnixMilliseconds();
    static int64_t UnixSeconds() { return UnixMilliseconds() / 1000; }
    /// How far the device's time zone is ahead of UTC at that moment.
    static int UtcOffsetSeconds(int64_t unixSeconds);

    /// Stops the clock at the given date, in the given time zone, for the rest of this run.
    static void UseManual(int64_t unixSeconds, int utcOffsetSeconds = 0);
    static bool IsManual();
    static void Advance(double seconds);
};

}  // namespace vosk
