/*
 * Checks the helpers that turn durations, dates and attributes into text, together with Base64,
 * the search for child objects and shuffling. The fixture first fills the message table with short
 * patterns, because the duration and attribute texts are looked up there by key; an expected text
 * such as 1d+0h therefore shows which pattern was chosen and how it was filled.
 */
#include "foundation/tables/InGameMessageTable.h"
#include "foundation/util/EnumToString.h"
#include "foundation/util/SystemUtil.h"
#include "tests/support/EngineTest.h"

namespace vosk {
namespace {

struct SystemUtilTest : test::EngineTest {
    SystemUtilTest() {
        const std::pair<const char*, const char*> texts[] = {{"Time_Day", "{0}d"},
                                                             {"Time_Hour", "{0}h"},
                                                             {"Time_Minutes", "{0}m"},
                                                             {"Time_Seconds", "{0}s"},
                                                             {"Time_Days_Hours", "{0}d+{1}h"},
                                                             {"Time_Hours_Mins", "{0}h+{1}m"},
                                                             {"Time_Mins_Seconds", "{0}m+{1}s"},
                                                             {"TradeTimeSpan", "{0}/{1}/{2} {3}:{4}"},
                                                             {"Attribute_Wind", "Wind"}};
        std::vector<GameMessage> rows;
        for (const auto& [key, text] : texts) {
            rows.emplace_back().Name = key;
            rows.back().text = text;
        }
        InGameMessageTable::SetDataList(std::move(rows));
    }
};

TEST_F(SystemUtilTest, Durations) {
    const auto compact = SystemUtil::TimeString, parts = SystemUtil::TimeStringParse;
    const auto siege = SystemUtil::TimeStringParseForSiege, colon = SystemUtil::TimeStringColon;
    const auto tenths = SystemUtil::TimeMilliSecondsStringParse;
    // The compact form moves to minutes only above 60, so 60 gives 60s and 60.5 gives 1m+0s. The
    // parts form leaves out zero units: 90061 is 86400 + 3600 + 60 + 1, hence one of each. The
    // siege form drops minutes and seconds once there is a day, and the colon form drops whole
    // days, so 25 hours read 01:00. The tenths form takes milliseconds.
    const std::tuple<std::string (*)(double), double, const char*> cases[] = {
        {compact, 60, "60s"},       {compact, 60.5, "1m+0s"},      {compact, 59.9, "59s"},
        {compact, 3599, "59m+59s"}, {compact, 3599.9999, "1h+0m"}, {compact, 86'400, "1d+0h"},
        {compact, -5.5, "-5s"},     {compact, -0.5, "0s"},         {parts, 0, ""},
        {parts, -90, ""},           {parts, 3600.5, "1h"},         {parts, 90'061, "1d 1h 1m 1s"},
        {siege, 86'400, "1d"},      {siege, 90'061, "1d 1h"},      {siege, 86'399, "23h 59m 59s"},
        {tenths, 500, "0.5s"},      {tenths, 1050, "1.0s"},        {tenths, 60'000, "1m"},
        {tenths, 62'000, "1m 2s"},  {colon, 0, "00:00"},           {colon, 3599, "59:59"},
        {colon, 3600, "01:00"},     {colon, 90'000, "01:00"}};
    for (const auto& [function, value, expected] : cases) EXPECT_EQ(function(value), expected) << value;
}

TEST_F(SystemUtilTest, TheCompactDurationReadsTheSameWithinEachOfItsUnits) {
    for (const auto& [from, to] : {std::pair<int64_t, int64_t>{0, 200},
                                   {3'300, 3'900},
                                   {86'000, 87'000},
                                   {7'200 - 5, 7'200 + 125},
                                   {3 * 86'400 - 3'700, 3 * 86'400 + 3'700}}) {
        for (int64_t seconds = from; seconds < to; ++seconds) {
            const int64_t unit = SystemUtil::TimeStringUnit(seconds);
            const std::string text = SystemUtil::TimeString(static_cast<double>(seconds));
            // The text must not change within a unit. At 3700 seconds it reads 1h+1m, so a unit of
            // 60 goes back to 3660, which reads the same.
            EXPECT_EQ(text, SystemUtil::TimeString(static_cast<double>(seconds - seconds % unit))) << seconds;
            if (seconds % unit == 0 && seconds > 0) {
                // At a multiple of the unit the text must differ from the second before, so a unit
                // that is too small fails as well.
                EXPECT_NE(text, SystemUtil::TimeString(static_cast<double>(seconds - 1))) << seconds;
            }
        }
    }
}

TEST_F(SystemUtilTest, DatesAreLocal) {
    Clock::UseManual(0, 9 * 3600);
    EXPECT_EQ(SystemUtil::DateTimeString(0), "1970/1/1 9:0");
    // 14460000 ms are 4 hours and 1 minute; the offset of 9 hours makes it 13:01, or 01:01 PM.
    EXPECT_EQ(SystemUtil::DateTimeMilliSecondsString(14'460'000, "yyyy-MM-dd tt hh:mm"), "1970-01-01 PM 01:01");
}

TEST_F(SystemUtilTest, AnUnknownAttributeLooksNoKeyUp) {
    EXPECT_EQ(EnumToString::GetAttributeName(4), "Wind");
    EXPECT_EQ(EnumToString::GetAttributeName(5), "");
}

TEST_F(SystemUtilTest, Base64FollowsTheEncoding) {
    // The single padding sign shows that the letter took two bytes; in UTF-8 it would take three
    // and need no padding.
    EXPECT_EQ(SystemUtil::Base64Encode("한"), "x9E=");
    EXPECT_EQ(SystemUtil::Base64Decode("x9E="), "한");
    // This pair cannot carry the Korean letter and turns it into one question mark.
    EXPECT_EQ(SystemUtil::DecodeFrom64(SystemUtil::EncodeTo64("a한")), "a?");
}

TEST_F(SystemUtilTest, FindChildGoesDepthFirstFromTheRootItself) {
    StartEngine();
    SceneObject& root = Layouts::LoadText(R"(<Object name="root">
        <Object name="arm" active="false"><Object name="hand" tag="deep"/></Object><Object name="hand"/></Object>)");
    EXPECT_EQ(SystemUtil::FindChild(root, "root").Get(), &root);
    // The search enters arm, though inactive, before it reaches the root's own hand, so it finds
    // the tagged one.
    EXPECT_EQ(SystemUtil::FindChild(root, "hand")->Tag(), "deep");
    EXPECT_EQ(SystemUtil::GetChildObjectByName(root, "hand")->Parent(), &root);
    EXPECT_FALSE(SystemUtil::FindChild(root, "Hand"));
}

TEST_F(SystemUtilTest, ShufflingKeepsTheElements) {
    // The fixed seed makes the order repeatable; otherwise one shuffle in 8! = 40320 would leave
    // the list sorted and fail the test.
    Random::Seed(1);
    const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector shuffled = sorted;
    SystemUtil::ShuffleList(shuffled);
    EXPECT_NE(shuffled, sorted);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, sorted));
}

}  // namespace
}  // namespace vosk
