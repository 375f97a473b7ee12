/*
 * Formats durations and dates through localised messages, and converts text to and from Base64.
 * Durations are first split into a `TimeSpan`, and the methods then differ in which units they
 * pass on. `DurationText` serves the parsing family and `DateText` both date methods, so a change
 * in either reaches all of its callers.
 */
#include "engine/text/Utf.h"
#include "foundation/tables/InGameMessageTable.h"
#include "foundation/util/SystemUtil.h"
#include "platform/Cipher.h"

namespace vosk {
namespace {

constexpr double kMinute = 60, kHour = 3600, kDay = 86'400;

void AppendPart(std::vector<std::string>& parts, std::string_view key, int amount) {
    // A zero part is dropped, so a duration of zero ends up as an empty text.
    if (amount > 0) parts.push_back(InGameMessageTable::GetText(key, amount));
}

std::string DurationText(const TimeSpan& span) {
    std::vector<std::string> parts;
    AppendPart(parts, "Time_Day", span.days);
    AppendPart(parts, "Time_Hour", span.hours);
    AppendPart(parts, "Time_Minutes", span.minutes);
    // A fraction forces the seconds to appear even at zero, cut to tenths: 340 ms reads "0.3".
    if (span.milliseconds > 0) {
        parts.push_back(
            InGameMessageTable::GetText("Time_Seconds", Format("{0}.{1}", span.seconds, span.milliseconds / 100)));
    } else {
        AppendPart(parts, "Time_Seconds", span.seconds);
    }
    return Join(parts, " ");
}

std::string DateText(const DateTime& date, std::optional<std::string_view> format) {
    if (format) return date.ToString(*format);
    return InGameMessageTable::GetText("TradeTimeSpan", date.year, date.month, date.day, date.hour, date.minute);
}

}  // namespace

std::string SystemUtil::TimeString(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // The unit follows the rounded span, or the last half millisecond of an hour would read as no time at all.
    if (span.days > 0) return InGameMessageTable::GetText("Time_Days_Hours", span.days, span.hours);
    if (span.hours > 0) return InGameMessageTable::GetText("Time_Hours_Mins", span.hours, span.minutes);
    // Exactly 60 seconds fails this test and reads as 60 seconds, not as one minute and none.
    if (seconds > kMinute) return InGameMessageTable::GetText("Time_Mins_Seconds", span.minutes, span.seconds);
    return InGameMessageTable::GetText("Time_Seconds", std::trunc(seconds));
}

int64_t SystemUtil::TimeStringUnit(int64_t seconds) {
    // At 90,000 seconds the text shows 1 day and 1 hour and holds until 93,600, hence the step of
    // an hour.
    if (seconds >= static_cast<int64_t>(kDay)) return static_cast<int64_t>(kHour);
    if (seconds >= static_cast<int64_t>(kHour)) return static_cast<int64_t>(kMinute);
    return 1;
}

std::string SystemUtil::TimeStringParse(double seconds) {
    TimeSpan span = TimeSpan::FromSeconds(seconds);
    // Without this, `DurationText` would take its branch with tenths: 5.7 seconds must read 5.
    span.milliseconds = 0;
    return DurationText(span);
}

std::string SystemUtil::TimeStringParseForSiege(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // Only days and hours are filled in, so the smaller parts stay zero and are dropped: 90,061
    // seconds gives 1 day and 1 hour.
    return seconds >= kDay ? DurationText({span.days, span.hours}) : TimeStringParse(seconds);
}

std::string SystemUtil::TimeMilliSecondsStringParse(double milliseconds) {
    return DurationText(TimeSpan::FromMilliseconds(milliseconds));
}

std::string SystemUtil::TimeStringColon(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // The span is rounded, so a value just under 3600 can already hold one hour and no minutes.
    // Testing `seconds` alone would then show "00:00".
    if (seconds >= kHour || span.hours > 0) return Format("{0:00}:{1:00}", span.hours, span.minutes);
    return Format("{0:00}:{1:00}", span.minutes, span.seconds);
}

std::string SystemUtil::DateTimeString(int64_t seconds, std::optional<std::string_view> format) {
    return DateText(DateTime::LocalFromSeconds(seconds), format);
}

std::string SystemUtil::DateTimeMilliSecondsString(int64_t milliseconds, std::optional<std::string_view> format) {
    return DateText(DateTime::Local(milliseconds), format);
}

bool SystemUtil::ContainsUnicodeCharacter(std::string_view text) {
    // A character outside the basic plane becomes two surrogates, both above 0xFF, so it counts
    // too.
    return std::ranges::any_of(ToUtf16(text), [](char16_t unit) { return unit > 0xFF; });
}

std::string SystemUtil::Base64Encode(std::string_view text, const std::string& encoding) {
    return Cipher::ToBase64(EncodeText(text, encoding));
}

std::string SystemUtil::Base64Decode(std::string_view text, const std::string& encoding) {
    return DecodeText(Cipher::FromBase64(text).value_or(""), encoding);
}

}  // namespace vosk
