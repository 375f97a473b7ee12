/*
 * Checks the text helpers by fixed examples: conversion and cutting between UTF-8 and UTF-16,
 * parsing, number patterns, placeholders, and dates. The date tests that ask for the present set
 * the clock by hand first, so their results depend neither on the machine's time nor on its zone.
 */
#include <gtest/gtest.h>

#include "engine/text/Dates.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "platform/Clock.h"

namespace vosk {
namespace {

TEST(Utf, CountsAndCutsInUtf16Units) {
    const std::string text = "a한😀b";
    EXPECT_EQ(ToUtf16(text), u"a한😀b");
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
    EXPECT_EQ(Utf16Length(text), 5u);
    EXPECT_EQ(TruncateUtf16(text, 0), "");
    // The units are 1 + 1 + 2 + 1. A cut at 3 would fall inside the emoji's surrogate pair, so it
    // is left out whole and only two units remain.
    EXPECT_EQ(TruncateUtf16(text, 3), "a한");
    EXPECT_EQ(TruncateUtf16(text, 4), "a한😀");
    EXPECT_EQ(TruncateUtf16(text, 99), text);
}

TEST(Utf, InvalidInputBecomesTheReplacementCharacter) {
    // The last two bytes begin a three-byte character that never ends; together they give one
    // replacement, not two.
    EXPECT_EQ(ToUtf16("a\xFFz\xED\x95"), u"a\uFFFDz\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'x', 0xDE00}), "\uFFFDx\uFFFD");
}

TEST(Utf, CaseTrimSplitAndOrder) {
    EXPECT_EQ(ToUpper("az@[straße"), "AZ@[STRASSE");
    EXPECT_EQ(ToLower("AZ@[az"), "az@[az");
    EXPECT_EQ(Trim("\u3000 a b\t\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
    EXPECT_EQ(Split(",a,,", ','), (std::vector<std::string>{"", "a", "", ""}));
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    // By bytes "B" comes before "a", so this holds only if case is set aside.
    EXPECT_LT(CompareText("apple", "Banana"), 0);
    EXPECT_LT(CompareText("élan", "fern"), 0);
}

TEST(Utf, ParsesOnlyWholeNumbersInRange) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
    // The last is one more than the largest 32-bit integer.
    for (const char* text : {"", "1x", "+-1", "1.0", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseFloat("nan"));
}

TEST(Format, PrintsNumbersByPattern) {
    // The smallest 64-bit integer has no positive counterpart of its type, so its digits cannot
    // come from a plain negation. 2.675f is stored slightly below 2.675 and still gives 2.68, and
    // a negative number that rounds to zero loses its sign.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {0, "#,##0", "0"},
        {-1234567, "#,##0", "-1,234,567"},
        {INT64_MIN, "#,##0", "-9,223,372,036,854,775,808"},
        {UINT64_MAX, "", "18446744073709551615"},
        {int8_t{-5}, "", "-5"},
        {999.5, "#,##0", "1,000"},
        {1234.5f, "#,##0.##", "1,234.5"},
        {12.0f, "#,##0.##", "12"},
        {7, "000", "007"},
        {7, "0#", "07"},
        {-7, "D2", "-07"},
        {1234, "N0", "1,234"},
        {2.675f, "F2", "2.68"},
        {0.5, "F0", "1"},
        {-0.001, "F2", "0.00"},
        {3, "F1", "3.0"},
        {0.1f * 3, "", "0.3"},
        {0.00025f, "", "0.00025"},
        {0.0f, "", "0"},
        {123456789.0f, "", "123456800"},
        {NAN, "F2", "NaN"},
    };
    for (const auto& [value, pattern, expected] : cases) EXPECT_EQ(FormatNumber(value, pattern), expected);
}

TEST(Format, FillsPlaceholdersAndKeepsBrokenOnes) {
    // The text put in for {1} is itself "{0}" and must stay so: what is filled in is not searched
    // again.
    EXPECT_EQ(Format("{1} {0:D2} {1} {{{0}}}", 5, std::string("{0}")), "{0} 05 {0} {5}");
    EXPECT_EQ(Format("[{0,3}|{0,-3}]", "한"), "[  한|한  ]");
    EXPECT_EQ(Format("{0:yy.MM.dd}", DateTime{2024, 2, 9}), "24.02.09");
    EXPECT_EQ(Format("{1} {x} {} {-1} {0,99999} {a{0} {0", 1), "{1} {x} {} {-1} {0,99999} {a1 {0");
    EXPECT_EQ(Format("{0}"), "{0}");
}

TEST(Dates, FollowTheDevicesTimeZone) {
    // This is 15:00 UTC on 29 February 2024; nine hours more make it midnight on 1 March, so day,
    // month and half of the day all differ between the two zones.
    Clock::UseManual(1'709'218'800, 9 * 3600);
    EXPECT_EQ(DateTime::Now().ToString("yyyy-MM-dd tt hh:mm"), "2024-03-01 AM 12:00");
    EXPECT_EQ(DateTime::Utc(Clock::UnixMilliseconds()).ToString("M/d tt h HH"), "2/29 PM 3 15");
    EXPECT_EQ(DateTime::Now().DayOfWeek(), 5);
    EXPECT_EQ(DateTime::Now().LocalToUnixMilliseconds(), Clock::UnixMilliseconds());
}

TEST(Dates, SurviveAnyTimestamp) {
    EXPECT_EQ(DateTime::Utc(-1), (DateTime{1969, 12, 31, 23, 59, 59, 999}));
    EXPECT_EQ(DateTime::LocalFromSeconds(INT64_MAX).year, 9999);
    EXPECT_EQ(DateTime::Local(INT64_MIN).year, 1);
    // The .9996 rounds up to a full second, which turns 1:01:00 into 1:01:01.
    EXPECT_EQ(TimeSpan::FromSeconds(90'060.9996).ToString("d h:mm:ss"), "1 1:01:01");
    EXPECT_EQ(TimeSpan::FromSeconds(-61).minutes, -1);
    EXPECT_GT(TimeSpan::FromSeconds(INFINITY).days, 0);
}

}  // namespace
}  // namespace vosk
