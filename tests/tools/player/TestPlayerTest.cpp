/*
 * Runs the player test scene: it cycles the camera presets through their button and walks the
 * actor by holding a touch on the ground, watching the wall fade when it hides the actor. The
 * helpers reach the player through TestPlayer::Instance, so they need an open scene.
 */
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "platform/Settings.h"
#include "tests/tools/ToolScene.h"
#include "tools/player/TestPlayer.h"
#include "world/actor/Character.h"
#include "world/camera/RayCheckObject.h"

namespace vosk::test {
namespace {

class TestPlayerScene : public ToolScene {
protected:
    TestPlayerScene() : ToolScene("TestPlayer") {}

    static TestPlayer& Player() { return *TestPlayer::Instance; }
    static Vec3 ActorAt() { return Player()._playerCharacter->Object().Position(); }

    /// Holds the pointer on the touch surface for a while.
    void HoldPointer(Vec2 at, double seconds) {
        // The touch stays down while the time runs; the frames after the lift let the game take it
        // in before the caller looks.
        Input::PushTouchDown(0, at);
        game.RunSeconds(seconds);
        Input::PushTouchUp(0, at);
        game.RunFrames();
    }
};

TEST_F(TestPlayerScene, TheCameraButtonCyclesThePresetsAndStoresEach) {
    Open();
    EXPECT_EQ(Player()._camNumber, 2);
    EXPECT_EQ(Player()._cameraZoom, -20);
    // The scene opens on preset 2, so the first tap gives 3, and the fourth comes round through 1
    // to 2 again.
    const struct {
        int number;
        float pitch, zoom;
    } presets[] = {{3, 50, -25}, {4, 50, -30}, {1, 40, -10}, {2, 45, -20}};
    for (const auto& [number, pitch, zoom] : presets) {
        ui.Tap("Btn_ChangeCam");
        game.RunFrames(2);
        EXPECT_EQ(Ui::Text("Label_CamNumber"), std::to_string(number));
        EXPECT_EQ(Settings::GetInt("CamNum"), number);
        EXPECT_EQ(Player()._cameraY, pitch);
        const Vec3 camera = Camera::Main()->Object().Position();
        // The camera aims one unit above the actor's position and stands as far from there as the
        // zoom says: -25 means 25 units.
        EXPECT_NEAR(glm::distance(camera, ActorAt() + Vec3(0, 1, 0)), -zoom, 0.01f) << number;
    }
    // No preset has the number 7; the zoom then reads -20, as with preset 2.
    Player()._camNumber = 7;
    Player().UpdateChangeCam();
    EXPECT_EQ(Player()._cameraZoom, -20);
}

TEST_F(TestPlayerScene, HoldingThePointerWalksTheActorAndTheWallBetweenFades) {
    Open();
    const Vec3 start = ActorAt();
    EXPECT_NEAR(start.x, 20.5f, 0.01f);
    EXPECT_NEAR(start.z, 10.5f, 0.01f);
    auto& wall = *SceneObject::FindActive("Wall")->Get<RayCheckObject>();
    EXPECT_FALSE(wall.IsFaded());

    HoldPointer({640, 300}, 2);
    EXPECT_GT(glm::distance(ActorAt(), start), 2);
    EXPECT_FALSE(wall.IsFaded());

    // Beyond the wall, it stands between the camera and the actor.
    Player()._playerCharacter->SetPosition({20, 0, 21});
    // The actor was set down at once, so the wall needs some time to notice and fade.
    game.RunSeconds(0.5);
    EXPECT_TRUE(wall.IsFaded());
}

TEST_F(TestPlayerScene, HoldingThePointerOverNothingMovesNothing) {
    Open();
    // Without the ground the pointer's ray has nothing to land on, and the actor must not move at
    // all, hence the exact comparison.
    SceneObject::FindActive("Ground")->SetActive(false);
    const Vec3 start = ActorAt();
    HoldPointer({640, 300}, 1);
    EXPECT_EQ(ActorAt(), start);
}

TEST_F(TestPlayerScene, ATestPlayerThatWakesLaterAnswers) {
    Open();
    // The component added last becomes the one that Instance gives, so Player() would now return
    // it.
    TestPlayer& later = SceneObject::Create("LaterPlayer").Add<TestPlayer>();
    EXPECT_EQ(TestPlayer::Instance.Get(), &later);
}

}  // namespace
}  // namespace vosk::test
