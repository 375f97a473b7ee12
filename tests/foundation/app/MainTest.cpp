#include "engine/scene/Engine.h"
#include "foundation/app/Main.h"
#include "platform/Input.h"
#include "platform/Settings.h"
#include "tests/support/game/GameTest.h"

namespace vosk::test {
namespace {

TEST(MainSettings, TheStoredChoicesApplyAtStartAndTheDefaultsAreStored) {
    GameHarness game;
    game.StartSandbox();
    game.beforeScene = [] { Settings::SetInt("FpsSetting", 2); };
    game.Start();
    game.RunFrames(2);
    EXPECT_EQ(Settings::GetInt("QualitySetting", -1), 1);
    EXPECT_EQ(Engine::FrameRateCap(), 60);

    game.beforeScene = [] { Settings::Delete("FpsSetting"); };
    game.Start();
    game.RunFrames(2);
    EXPECT_EQ(Settings::GetInt("FpsSetting", -1), 1);
    EXPECT_EQ(Engine::FrameRateCap(), 30);

    // A choice without a rate is stored, and leaves the rate; one that is not saved is only applied.
    const struct {
        int choice;
        bool save;
        int stored, cap;
    } choices[] = {{0, true, 0, 20}, {3, true, 3, 20}, {2, false, 3, 60}, {-1, true, -1, 60}};
    for (const auto& [choice, save, stored, cap] : choices) {
        Main::SetFpsSetting(choice, save);
        EXPECT_EQ(Settings::GetInt("FpsSetting", -9), stored) << choice;
        EXPECT_EQ(Engine::FrameRateCap(), cap) << choice;
    }

    // The back key waits for the top bar, which comes with the interface scene; there it asks whether to quit.
    const auto pressBack = [&] {
        Input::PushKey(KeyCode::Escape, true);
        game.RunFrames();
        Input::PushKey(KeyCode::Escape, false);
        game.RunFrames(2);
    };
    // Nor is there a world camera for bloom.
    Main::SetBloomSetting(false);
    pressBack();
    ReachTitle(game);
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal"));
    pressBack();
    EXPECT_TRUE(Ui::IsShown("PopupMessageNormal"));
}

}  // namespace
}  // namespace vosk::test
