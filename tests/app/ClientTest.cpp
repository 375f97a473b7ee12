/*
 * Checks the client's life from outside: starting, choosing the first scene, restarting, quitting
 * and downloading. Each test drives its own GameHarness, sets the options or the sandbox before
 * Start, and then runs frames by hand. Expected error lines are taken with TakeErrors; left in the
 * log, they would fail the test.
 */
#include <gtest/gtest.h>

#include "foundation/resources/ResourceManager.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/Settings.h"
#include "sandbox/Sandbox.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/game/GameHarness.h"

namespace vosk {
namespace {

struct ClientRun : testing::Test {
    ClientRun() { game.firstScene = ""; }

    test::GameHarness game;
};

TEST_F(ClientRun, ARestartKeepsTheDeviceAndForgetsTheRun) {
    game.Start();
    const std::string id = Device::UniqueId();
    const Ref<SceneObject> object = SceneObject::Create("Old");
    object->KeepAcrossScenes();
    Settings::SetInt("unsaved", 5);
    Input::PushKey(KeyCode::A, true);
    game.RunSeconds(60);

    Application::Restart();
    game.RunFrames(1);
    ASSERT_TRUE(game.IsRunning());
    // The reference reads as empty once its object is gone, so even an object kept across scenes
    // does not outlive a restart.
    EXPECT_FALSE(object);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Settings::GetInt("unsaved"), 5);
    EXPECT_EQ(Device::UniqueId(), id);
    // The clock goes on from the 60 seconds already run instead of returning to the start date.
    EXPECT_EQ(Clock::UnixSeconds(), test::GameHarness::kStartDate + 60);
}

TEST_F(ClientRun, TheStartupSceneLoadsFromThePackage) {
    game.firstScene = Client::kStartupScene;
    game.StartSandbox();
    game.Start();
    game.RunSeconds(1);
    EXPECT_TRUE(ResourceManager::Instance);
}

TEST_F(ClientRun, TheToolSceneOptionOpensOnlyADevelopmentScene) {
    const auto firstScene = [](const char* name) {
        const char* argv[] = {"vosk", "--tool-scene", name};
        Options options;
        // Parse returns nothing when the run may go on, and a code when it should end.
        EXPECT_FALSE(options.Parse(3, argv, "test"));
        return Client::FirstScene(options);
    };
    EXPECT_EQ(Client::FirstScene(Options()), Client::kStartupScene);
    EXPECT_EQ(firstScene("KeyBindings"), "Tool_KeyBindings");
    // `Startup` gets through Parse and is refused by FirstScene, while the name with a path in it
    // is already refused by Parse.
    EXPECT_THROW(firstScene("Startup"), std::invalid_argument);
    const char* argv[] = {"vosk", "--tool-scene", "../Startup"};
    // value_or(0) makes a missing code fail the check as well, so a nonzero code is required.
    EXPECT_NE(Options().Parse(3, argv, "test").value_or(0), 0);
    EXPECT_EQ(test::TakeErrors("--tool-scene"), 1);

    game.firstScene = firstScene("LevelEditor");
    game.Start();
    game.RunFrames(1);
    EXPECT_TRUE(SceneObject::FindActive("LevelEditor"));
}

TEST_F(ClientRun, QuittingWinsOverRestarting) {
    game.Start();
    Application::Quit();
    Application::Restart();
    // The condition is never met, so RunUntil cannot succeed. That the game is no longer running
    // shows that the later Restart did not undo the Quit.
    EXPECT_FALSE(game.RunUntil([] { return false; }));
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(ClientRun, StartsWithADamagedSettingsFile) {
    ASSERT_TRUE(Files::WriteAtomic(game.options.dataFolder / "settings", "\x7F junk"));
    game.Start();
    game.RunFrames(1);
    EXPECT_EQ(test::TakeErrors("damaged"), 1);
}

TEST_F(ClientRun, ADownloadIsNeverOutrunByTheManualClock) {
    const std::string url = game.StartSandbox().Url() + "p2elive/Vosk_Config.json";
    game.Start();
    HttpDownload download(url);
    // A single frame has to be enough for the whole file, however long the transfer really takes.
    game.RunFrames(1);
    EXPECT_EQ(download.Progress(), 1) << download.Error();
}

}  // namespace
}  // namespace vosk
