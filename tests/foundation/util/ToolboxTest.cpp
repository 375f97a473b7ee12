/*
 * Checks small foundation helpers: masked numbers, containers, grade colours, seeded random
 * numbers and time counters. The first tests are plain ones that need no engine. The counter tests
 * share the engine fixture, but only the frame-time test starts the engine; the real-time one
 * moves a manual clock instead.
 */
#include "foundation/util/ColorString.h"
#include "foundation/util/Containers.h"
#include "foundation/util/Counters.h"
#include "foundation/util/RandomVar.h"
#include "foundation/util/Secure.h"
#include "tests/support/EngineTest.h"

namespace vosk {
namespace {

TEST(Secure, MasksAnewAndReadsBack) {
    Random::Seed(1);
    // The value lies 647 below the largest 32-bit int, so reading it back exactly shows that
    // masking loses nothing near the limit.
    const SecureInt first = 2'147'483'000, second = 2'147'483'000;
    EXPECT_EQ(first.Get(), 2'147'483'000);
    EXPECT_NE(first.GetSecureValue(), second.GetSecureValue());
    EXPECT_EQ(SecureInt(-2.9f).Get(), -2);
    EXPECT_EQ(static_cast<int>(SecureFloat(2.9)), 2);
    const float rounded = SecureFloat(0.3f).Get();
    EXPECT_NEAR(rounded, 0.3f, 1 / 32.0f);
    // What comes back is a whole multiple of 1/128. 0.3 is 38.4 such steps, so it cannot return
    // exactly, and the tolerance above allows four steps either way.
    EXPECT_EQ(std::fmod(rounded, 1 / 128.0f), 0);
}

TEST(Containers, TheMultiMapSortsBothWaysAndKeepsEqualPairs) {
    using Pairs = std::vector<std::pair<int, int>>;
    MultiMapStyleDictionary<int, int> map(false, true);
    for (const auto& [key, value] : Pairs{{5, 1}, {7, 2}, {5, 0}, {5, 1}}) map.Add(key, value);
    // The first flag orders the keys and the second the values: false puts 7 before 5, true gives
    // 0, 1, 1 under key 5, with the repeated pair kept.
    EXPECT_EQ(Pairs(map.begin(), map.end()), (Pairs{{7, 2}, {5, 0}, {5, 1}, {5, 1}}));
}

struct Stats : NamedArray<int, Stats> {
    int strength = 0, wit = 0;
    // The order here sets the indexes: 0 is strength and 1 is wit, so index 2 is out of range.
    static constexpr auto Fields() { return std::array{&Stats::strength, &Stats::wit}; }
};

TEST(Containers, TwoKeysAndNamedFields) {
    MultiKeyDictionary<int, int, Stats> table;
    // Indexing creates the missing entry for the keys 1 and 2, and the last index sets its wit.
    table[1][2][1] = 9;
    EXPECT_TRUE(table.ContainsKey(1, 2));
    EXPECT_FALSE(table.ContainsKey(1, 1) || table.ContainsKey(2, 2));
    Stats copy;
    EXPECT_FALSE(copy == table[1][2]);
    copy.CopyFrom(table[1][2]);
    EXPECT_EQ(copy.wit, 9);
    EXPECT_THROW(copy[2], std::out_of_range);
}

TEST(ColorString, GradesOutsideTheRangeAreNeutral) {
    for (int grade : {INT32_MIN, 1, 8}) EXPECT_EQ(ColorString::GetItemGradeColor(grade), "[EEEEEE]");
    EXPECT_EQ(ColorString::GetItemGradeColor(7), "[ff733a]");
    // This lookup ends one grade earlier than the one above: 7 is already white here, while 6
    // still has its own colour.
    for (int grade : {0, 7}) EXPECT_EQ(ColorString::GetColorGrade(grade), ColorString::White);
    EXPECT_EQ(ColorString::GetColorGrade(6), Color::FromRgba(0xFFCC7FFF));
}

TEST(RandomVar, RepeatsBySeed) {
    RandomVar a(5), b(5);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(INT32_MIN, INT32_MAX), b.Range(INT32_MIN, INT32_MAX));
    EXPECT_EQ(a.Range(4, 4), 4);
    EXPECT_TRUE(a.CheckPercent(100));
    EXPECT_FALSE(a.CheckPercent(0));
}

using Counters = test::EngineTest;

TEST_F(Counters, FollowTheFrameTime) {
    StartEngine();
    RunFrames();
    EXPECT_TRUE(DelayCounter(0).Proceed());
    DelayCounter delay(0.03f);
    // No frame runs between the calls, so each Proceed adds the same frame time again. The
    // stopwatch's numbers below fit 0.02 s: one call falls short of 0.03, two pass it.
    EXPECT_FALSE(delay.Proceed());
    EXPECT_TRUE(delay.Proceed());
    delay.Reset();
    EXPECT_FALSE(delay.Proceed());

    StopwatchCounter stopwatch(101, 0.05f);
    // With 0.02 s a call, 101 * 0.02 / 0.05 is 40.4 and then 80.8, both cut to whole numbers; the
    // third call passes the end and stays at 101.
    for (int expected : {40, 80, 101}) {
        EXPECT_TRUE(stopwatch.Proceed());
        EXPECT_EQ(stopwatch.CurIntValue(), expected);
    }
    EXPECT_FALSE(stopwatch.Proceed());
}

TEST_F(Counters, TheRealTimeTimerStartsPaused) {
    Clock::UseManual(0);
    EXPECT_EQ(RealTimeTimer::DeltaTime(), 0);
    const RealTimeTimer timer;
    // The second spent paused is held back, not lost: the first update after the pause reports 1 +
    // 1 = 2, the next just its own 1.
    for (const auto& [paused, expected] : {std::pair{true, 0}, {false, 2}, {false, 1}}) {
        RealTimeTimer::SetPause(paused);
        Clock::Advance(1);
        RealTimeTimer::Update();
        EXPECT_EQ(RealTimeTimer::DeltaTime(), expected);
    }
}

}  // namespace
}  // namespace vosk
