/*
 * Checks which launches and level-ups are reported to analytics, and how the SDK logger writes its
 * lines. The fixture starts a client without a first scene, sets the state of the analytics
 * dependencies and then adds the manager, which reports as it starts. Events are read back from
 * the one local analytics instance.
 */
#include <gtest/gtest.h>

#include "foundation/sdk/AttributionManager.h"
#include "foundation/sdk/PlatformSdkLogger.h"
#include "platform/Analytics.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/game/GameHarness.h"

namespace vosk {
namespace {

using Texts = std::vector<std::string>;

struct Attribution : testing::Test {
    Attribution() { game.firstScene = ""; }

    LocalAnalytics& Launch(std::string_view dependencies = Analytics::kAvailable) {
        game.Start();
        // The status is set before the manager is added, since the manager acts on it while
        // starting.
        LocalAnalytics::Instance().dependencyStatus = dependencies;
        SceneObject::Create("Attribution").Add<AttributionManager>();
        game.RunFrames(2);
        return LocalAnalytics::Instance();
    }

    test::GameHarness game;
};

TEST_F(Attribution, FirstEventsAreLoggedOncePerDeviceAndTrackedAlways) {
    EXPECT_EQ(Launch("missing").loggedEvents, Texts{});
    EXPECT_EQ(test::TakeErrors("missing"), 1);
    // The launch with missing dependencies did not use up the first start, so the next one still
    // logs both events. The launch after that logs neither, but tracks two tokens again.
    for (const Texts& logged : {Texts{"First_Start", "First_Login"}, Texts{}}) {
        const LocalAnalytics& reports = Launch();
        AttributionManager::Instance->Event_FirstLogin();
        EXPECT_TRUE(reports.collecting);
        EXPECT_EQ(reports.loggedEvents, logged);
        EXPECT_EQ(reports.trackedTokens.size(), 2u);
    }
}

TEST_F(Attribution, OnlyMilestoneLevelsAreReported) {
    LocalAnalytics& reports = Launch();
    // This empties the shared instance, so that the tokens of the start are not counted with those
    // of the levels.
    reports = {};
    for (int level = 1; level <= 100; ++level) AttributionManager::Instance->Event_LevelUp(level);
    // The set counts distinct tokens: the hundred levels yield sixteen.
    EXPECT_EQ(std::set(reports.trackedTokens.begin(), reports.trackedTokens.end()).size(), 16u);
    EXPECT_EQ(reports.loggedEvents,
              (Texts{"Level55", "Level60", "Level65", "Level70", "Level75", "Level80", "Level85"}));
}

TEST(PlatformSdkLogger, WritesOnlyWhileSwitchedOnButAlwaysRefusesBlanks) {
    Texts lines;
    const Debug::Sink previous = Debug::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    PlatformSdkLogger::Debug("unseen", "PlatformSdkManager", "OpenContact");
    // The blank method name is refused while logging is still off, so the arguments are checked
    // before the switch.
    EXPECT_THROW(PlatformSdkLogger::Debug("abc", "PlatformSdkManager", " "), std::invalid_argument);
    PlatformSdkLogger::SetDebugLog(true);
    PlatformSdkLogger::Debug("abc", "PlatformSdkManager", "OpenContact");
    // The old sink returns before the local vector it writes to goes out of scope.
    Debug::SetSink(previous);
    EXPECT_EQ(lines, Texts{"[Vosk_Platform][PlatformSdkManager::OpenContact] abc"});
}

}  // namespace
}  // namespace vosk
