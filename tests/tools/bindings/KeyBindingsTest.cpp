/*
 * Checks key bindings from the stored settings through to the moving body and camera. Most tests
 * open the KeyBindings scene, feed raw input and compare button labels, settings or physics. What
 * must be in place at the start, such as stored bindings or a log sink, is set before Open,
 * because the scene reads and reports its bindings while starting. The last test needs no scene
 * and checks the display names alone.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "tests/tools/ToolScene.h"
#include "tools/bindings/KeyBindingManager.h"
#include "tools/bindings/TestControllers.h"

namespace vosk::test {
namespace {

class KeyBindingScene : public ToolScene {
protected:
    KeyBindingScene() : ToolScene("KeyBindings") {}

    static std::string Shown(const char* button) { return Ui::Text(std::string(button) + "/displayText"); }
    // Looked up on each call, so no reference to the body outlives its scene.
    static Rigidbody& Body() { return *SceneObject::FindActive("Body")->Get<Rigidbody>(); }
};

TEST_F(KeyBindingScene, AFirstStartReportsEachMissingBindingAndStoresTheConfiguredOnes) {
    std::vector<std::string> lines;
    Debug::SetVerbose(true);
    // Declared before the sink is set, because the lambda refers to it and it is filled by the
    // same call that installs the lambda.
    Debug::Sink previous;
    previous = Debug::SetSink([&](LogLevel level, std::string_view line) {
        if (line.find("settings_bindings_") != std::string_view::npos) lines.emplace_back(line);
        // Errors still go to the earlier sink, so collecting lines here does not hide them from
        // it; quieter lines stop here.
        if (level == LogLevel::kError && previous) previous(level, line);
    });
    Open();
    // Put back before the test ends, since the lambda refers to local variables.
    Debug::SetSink(previous);
    Debug::SetVerbose(false);

    EXPECT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines.front(), "Not Found: settings_bindings_Forward");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Not Found: settings_bindings_sec_Jump"), 1);
    // A stored binding is a key name, a caret and a kind. Kind 0 is a key, and kinds 3 and 4 are
    // the mouse axes, which have no key and so store None.
    const std::pair<const char*, const char*> stored[] = {
        {"settings_bindings_Forward", "W^0"},   {"settings_bindings_sec_Forward", "UpArrow^0"},
        {"settings_bindings_Jump", "Space^0"},  {"settings_bindings_sec_Jump", "None^0"},
        {"settings_bindings_MouseX", "None^3"}, {"settings_bindings_MouseY", "None^4"},
    };
    for (const auto& [key, value] : stored) EXPECT_EQ(Settings::GetString(key), value) << key;
    EXPECT_EQ(Shown("Btn_Forward_sec"), "Up Arrow");
    EXPECT_EQ(Shown("Btn_MouseX"), "Mouse X");
}

// A bare "Q" is read as a key, while an unknown key name, a kind that is no number and an empty
// kind each fall back to the configured binding.
TEST_F(KeyBindingScene, StoredBindingsWinAndAnUnreadableOneKeepsTheConfiguredBinding) {
    game.beforeScene = [] {
        Settings::SetString("settings_bindings_Forward", "Space^0");
        Settings::SetString("settings_bindings_Jump", "None^1");
        Settings::SetString("settings_bindings_Backward", "Q");
        Settings::SetString("settings_bindings_Left", "Bogus^0");
        Settings::SetString("settings_bindings_Right", "E^x");
        Settings::SetString("settings_bindings_sec_Right", "E^");
    };
    Open();
    EXPECT_EQ(Shown("Btn_Forward"), "Space");
    EXPECT_EQ(Shown("Btn_Jump"), "Mouse Wheel Up");
    EXPECT_EQ(Shown("Btn_Backward"), "Q");
    EXPECT_EQ(Shown("Btn_Left"), "A");
    EXPECT_EQ(Shown("Btn_Right"), "D");
    EXPECT_EQ(Shown("Btn_Right_sec"), "Right Arrow");
    // The fallback is also written back in place of the unreadable text.
    EXPECT_EQ(Settings::GetString("settings_bindings_Left"), "A^0");

    // A turn of the wheel counts as held for the frame it arrives in, and the next frame has let
    // it go. Forward is bound to Space here, so the wheel leaves it alone.
    Input::PushWheel(1);
    game.RunFrames();
    EXPECT_TRUE(KeyBindings::GetKey("Jump"));
    EXPECT_FALSE(KeyBindings::GetKey("Forward"));
    game.RunFrames();
    EXPECT_FALSE(KeyBindings::GetKey("Jump"));
}

// The three ways to answer a rebind are a key, the wheel, and Delete, which clears the binding and
// stores None^0 instead of binding the Delete key.
TEST_F(KeyBindingScene, RebindingsByKeyWheelAndDeletePersistAcrossARestart) {
    Open();
    ui.Tap("Btn_Forward");
    EXPECT_EQ(Shown("Btn_Forward"), "PRESS A KEY");
    ui.Key(KeyCode::G);
    EXPECT_EQ(Shown("Btn_Forward"), "G");

    ui.Tap("Btn_Jump_sec");
    Wheel(-1);
    game.RunFrames();
    EXPECT_EQ(Shown("Btn_Jump_sec"), "Mouse Wheel Down");

    ui.Tap("Btn_Backward_sec");
    ui.Key(KeyCode::Delete);
    EXPECT_EQ(Shown("Btn_Backward_sec"), "None");
    EXPECT_EQ(Settings::GetString("settings_bindings_sec_Backward"), "None^0");

    // A second start reads the bindings back from the settings. Clearing the secondary key of
    // Backward has left its primary key, S, as it was.
    game.Start();
    game.RunFrames(2);
    EXPECT_EQ(Shown("Btn_Forward"), "G");
    EXPECT_EQ(Shown("Btn_Jump_sec"), "Mouse Wheel Down");
    EXPECT_EQ(Shown("Btn_Backward_sec"), "None");
    EXPECT_EQ(Shown("Btn_Backward"), "S");
}

TEST_F(KeyBindingScene, OfKeysPressedTogetherTheLastBindsAndTwoRebindsBindTheActionNamedLast) {
    Open();
    KeyBindings::StartRebind("Forward", false, nullptr);
    // Replaces the rebind of Forward that was waiting, so Forward keeps W.
    KeyBindings::StartRebind("Backward", false, nullptr);
    game.RunFrames();
    // Z is pushed before B and still wins, so the last key is not the one pushed last.
    Input::PushKey(KeyCode::Z, true);
    Input::PushKey(KeyCode::B, true);
    game.RunFrames(2);
    EXPECT_EQ(KeyBindings::GetKeyName("Backward", false), "Z");
    EXPECT_EQ(KeyBindings::GetKeyName("Forward", false), "W");
}

TEST_F(KeyBindingScene, AnActionWithoutABindingIsNeverHeldAndIsReportedOnce) {
    Open();
    EXPECT_FALSE(KeyBindings::GetKey("Fly"));
    EXPECT_FALSE(KeyBindings::GetKeyDown("Fly"));
    EXPECT_EQ(KeyBindings::GetAxis("Fly", "Land", 1), 0);
    EXPECT_EQ(KeyBindings::GetKeyName("Fly", true), "");
    // Several queries above name Fly, but the error is expected once.
    EXPECT_EQ(TakeErrors("There is no binding for the action Fly"), 1);
}

TEST_F(KeyBindingScene, TheWalkingAxisRisesAndFallsAtItsGravity) {
    Open();
    Rigidbody& body = Body();
    const float speed = SceneObject::FindActive("Body")->Get<Player_Move>()->moveSpeed;
    Press(KeyCode::D, true);
    // In the frame that Press runs, the axis covers 7/30 of its way to full; the half second that
    // follows is enough for the rest.
    EXPECT_NEAR(body.velocity.x, speed * 7 / 30, 0.01f);
    game.RunSeconds(0.5);
    EXPECT_NEAR(body.velocity.x, speed, 0.01f);
    Press(KeyCode::D, false);
    // The fall has the same rate as the rise: 1 - 7/30 = 23/30 of full speed is left.
    EXPECT_NEAR(body.velocity.x, speed * 23 / 30, 0.01f);
    game.RunSeconds(0.5);
    // Exactly zero, because the axis stops there and does not swing past.
    EXPECT_EQ(body.velocity.x, 0);
    EXPECT_GT(body.Object().Position().x, 1);
}

TEST_F(KeyBindingScene, TheBodyWalksForwardAndJumpsOnlyFromTheGround) {
    Open();
    // Gives the body time to settle on the ground, from which alone it can jump.
    game.RunSeconds(1);
    SceneObject& body = *SceneObject::FindActive("Body");
    EXPECT_NEAR(body.Position().y, 0, 0.01f);
    Press(KeyCode::W, true);
    game.RunSeconds(0.5);
    Press(KeyCode::W, false);
    EXPECT_GT(body.Position().z, 1);

    Press(KeyCode::Space, true);
    Press(KeyCode::Space, false);
    game.RunSeconds(0.1);
    const float rising = Body().velocity.y;
    EXPECT_GT(rising, 1);
    Press(KeyCode::Space, true);
    Press(KeyCode::Space, false);
    // Gravity keeps lowering the upward speed, so a second jump would show as a speed that has not
    // dropped.
    EXPECT_LT(Body().velocity.y, rising) << "a jump in the air";
    game.RunSeconds(3);
    EXPECT_NEAR(body.Position().y, 0, 0.01f);
}

TEST_F(KeyBindingScene, TheMouseTurnsTheBodyAndTiltsTheCameraWithinItsLimits) {
    Open();
    SceneObject& body = *SceneObject::FindActive("Body");
    SceneObject& camera = *SceneObject::FindActive("ToolCamera");
    const Player_Look& look = *camera.Get<Player_Look>();
    // Places the pointer first, so that the next move has a known distance of 20 pixels.
    Point({640, 360});
    const float yaw = body.Euler().y;
    Point({660, 360});
    // Twenty pixels are two units of the axis, turned by the look's speed.
    EXPECT_NEAR(body.Euler().y - yaw, 2 * look.speedX, 0.01f);
    EXPECT_NEAR(camera.Euler().y, body.Euler().y, 0.01f);
    // Moves up 600 pixels in steps of 30, more than the tilt allows, so it stops at -80: moving up
    // lowers the angle.
    for (int step = 1; step <= 20; ++step) Point({660, 360 + step * 30});
    EXPECT_EQ(look.yrot, -80);
    // Moves down 1200 pixels, enough to cross the whole range from -80 and be held at 60.
    for (int step = 1; step <= 40; ++step) Point({660, 960 - step * 30});
    EXPECT_EQ(look.yrot, 60);
    EXPECT_NEAR(camera.Euler().x, 60, 0.01f);
}

// Kind 0 takes its name from the key, and kinds 1 to 4 from the wheel or axis with no key needed.
// An unknown kind such as 7 gives the plain key name, LeftArrow without the space.
TEST(BindingNames, SayWhatTheBindingIs) {
    const struct {
        KeyCode key;
        int kind;
        const char* name;
    } cases[] = {
        {KeyCode::LeftArrow, 0, "Left Arrow"}, {KeyCode::Alpha1, 0, "1"},
        {KeyCode::Mouse0, 0, "Left Click"},    {KeyCode::Mouse1, 0, "Right Click"},
        {KeyCode::Mouse2, 0, "Middle Click"},  {KeyCode::Mouse4, 0, "Mouse 4"},
        {KeyCode::Keypad5, 0, "Keypad 5"},     {KeyCode::RightShift, 0, "Right Shift"},
        {KeyCode::DownArrow, 0, "Down Arrow"}, {KeyCode::Space, 0, "Space"},
        {KeyCode::None, 1, "Mouse Wheel Up"},  {KeyCode::None, 2, "Mouse Wheel Down"},
        {KeyCode::None, 3, "Mouse X"},         {KeyCode::None, 4, "Mouse Y"},
        {KeyCode::LeftArrow, 7, "LeftArrow"},
    };
    for (const auto& [key, kind, name] : cases) EXPECT_EQ(BindingDisplayName(key, kind), name) << name;
}

}  // namespace
}  // namespace vosk::test
