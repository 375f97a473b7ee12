#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vosk {

/// A moment as a calendar shows it. Moments outside the years 1 to 9999 are clamped. Do arithmetic on Unix times.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    /// In the device's time zone.
    static DateTime Now();
    static DateTime Local(int64_t unixMilliseconds);
    static DateTime LocalFromSeconds(int64_t unixSeconds);
    static DateTime Utc(int64_t unixMilliseconds);

    /// The inverses of `Local` and `Utc`. A day or time past its range carries over.
    int64_t LocalToUnixMilliseconds() const;
    int64_t UtcToUnixMilliseconds() const;

    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;

    /// Replaces yyyy, yy, MM, dd, HH, hh, mm, ss (one letter for no padding) and tt (AM or PM); copies the rest.
    std::string ToString(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;
};

/// A duration rounded to milliseconds and split into whole components, which all carry its sign.
struct TimeSpan {
    int days = 0, hours = 0, minutes = 0, seconds = 0, milliseconds = 0;

    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMilliseconds(double milliseconds);

    /// Replaces dd, hh, mm and ss (one letter for no padding) by the components without their sign.
    std::string ToString(std::string_view pattern) const;
};

}  // namespace vosk
