/*
 * Converts between Unix times and calendar fields, and formats dates and durations by letter
 * patterns. Local times are handled as UTC times shifted by the device's offset, so `Local` ends
 * in `Utc`, and `LocalToUnixMilliseconds` starts from `UtcToUnixMilliseconds`. Both `ToString`
 * methods share `Expand`, which walks the pattern, and `Pick`, which finds and pads the number.
 */
#include "engine/text/Dates.h"

#include "engine/Math.h"
#include "platform/Clock.h"

namespace vosk {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kFirstSecond = -62'135'596'800;  // 0001-01-01 00:00:00
constexpr int64_t kLastSecond = 253'402'300'799;   // 9999-12-31 23:59:59

// The added 999 keeps the whole of the last second in range.
int64_t ClampToCalendar(int64_t milliseconds) {
    return std::clamp(milliseconds, kFirstSecond * 1000, kLastSecond * 1000 + 999);
}

int64_t OffsetAt(int64_t milliseconds) { return int64_t{1000} * Clock::UtcOffsetSeconds(milliseconds / 1000); }

// Counting days from the first of the month lets the day overflow: 30 February 2023 becomes 1
// February plus 29 days, 2 March. The month itself must be 1 to 12.
chrono::sys_days DayOf(const DateTime& date) {
    return chrono::sys_days(chrono::year(date.year) / date.month / 1) + chrono::days(date.day - 1);
}

/// Replaces each run of one letter by `field(letter, length)`, or keeps it when that gives nothing.
template <class Field>
std::string Expand(std::string_view pattern, Field field) {
    std::string result;
    while (!pattern.empty()) {
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
        result += field(run[0], run.size()).value_or(std::string(run));
        pattern.remove_prefix(run.size());
    }
    return result;
}

/// The value that stands at the position of `letter` in `letters`, padded with zeros.
std::optional<std::string> Pick(char letter, size_t length, std::string_view letters, std::span<const int> values) {
    const size_t index = letters.find(letter);
    if (index == letters.npos) return std::nullopt;
    // The length is a minimum width, so 5 gives "5" for one letter and "05" for two, while 12 is
    // never cut.
    return fmt::format("{:0{}}", std::abs(values[index]), length);
}

}  // namespace

DateTime DateTime::Now() { return Local(Clock::UnixMilliseconds()); }

DateTime DateTime::Local(int64_t unixMilliseconds) {
    const int64_t moment = ClampToCalendar(unixMilliseconds);
    return Utc(moment + OffsetAt(moment));
}

DateTime DateTime::LocalFromSeconds(int64_t unixSeconds) {
    // Clamping before the multiplication keeps extreme inputs from overflowing.
    return Local(std::clamp(unixSeconds, kFirstSecond, kLastSecond) * 1000);
}

DateTime DateTime::Utc(int64_t unixMilliseconds) {
    const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(ClampToCalendar(unixMilliseconds))};
    // `floor` rounds down before 1970 too: -1 ms falls on 31 December 1969, at 23:59:59.999.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const TimeSpan time = TimeSpan::FromMilliseconds(static_cast<double>((moment - midnight).count()));
    return {int{date.year()},
            static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()}),
            time.hours,
            time.minutes,
            time.seconds,
            time.milliseconds};
}

int64_t DateTime::UtcToUnixMilliseconds() const {
    const int64_t days = DayOf(*this).time_since_epoch().count();
    return (((days * 24 + hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
}

int64_t DateTime::LocalToUnixMilliseconds() const {
    // The offset depends on the answer, so a first guess finds the side of a daylight-saving change.
    const int64_t wall = UtcToUnixMilliseconds();
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. For a wall time of 01:30, the inner
    // call reads +2 and guesses 23:30 UTC. The offset there is +1, which gives the right answer,
    // 00:30 UTC.
    return wall - OffsetAt(wall - OffsetAt(wall));
}

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding()); }

std::string DateTime::ToString(std::string_view pattern) const {
    return Expand(pattern, [&](char letter, size_t length) -> std::optional<std::string> {
        if (letter == 't') return hour < 12 ? "AM" : "PM";
        // The order must match the letters passed to `Pick`. The twelve-hour value turns 0 into 12
        // and 13 into 1.
        const int values[] = {length <= 2 ? year % 100 : year, month, day, hour, (hour + 11) % 12 + 1, minute, second};
        return Pick(letter, length, "yMdHhms", values);
    });
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr double kLongest = 1e17;  // keeps the days within an int
    const auto total = SaturatingCast<int64_t>(std::round(std::clamp(milliseconds, -kLongest, kLongest)));
    // Division and remainder truncate towards zero, so every component keeps the sign: -90,061,001
    // ms gives -1 for all five.
    return {static_cast<int>(total / 86'400'000), static_cast<int>(total / 3'600'000 % 24),
            static_cast<int>(total / 60'000 % 60), static_cast<int>(total / 1000 % 60), static_cast<int>(total % 1000)};
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    // Hours exclude whole days, so 26 hours shown as "hh:mm" read "02:00".
    const int values[] = {days, hours, minutes, seconds};
    return Expand(pattern, [&](char letter, size_t length) { return Pick(letter, length, "dhms", values); });
}

}  // namespace vosk
