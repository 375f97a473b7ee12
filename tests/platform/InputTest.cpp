/*
 * Pushes touch, key and text events into the static Input queue and checks the state that the
 * following BeginFrame exposes. A pushed event shows nothing until that call, so the number of
 * BeginFrame calls between pushes decides what a frame reports. The last test opens an offscreen
 * window and follows its lifetime.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/Window.h"

namespace vosk {
namespace {

TEST(Input, AQuickDoubleTapShowsEveryPhaseInItsOwnFrame) {
    // Both taps are queued before the first frame, so the four events must come out one per frame,
    // in order, instead of merging.
    for (float x : {10.0f, 50.0f}) {
        Input::PushTouchDown(0, {x, 20});
        Input::PushTouchUp(0, {x + 1, 20});
    }
    const std::pair<TouchPhase, float> frames[] = {
        {TouchPhase::kBegan, 10}, {TouchPhase::kEnded, 11}, {TouchPhase::kBegan, 50}, {TouchPhase::kEnded, 51}};
    for (const auto& [phase, x] : frames) {
        Input::BeginFrame();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].position.x, x);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Mouse0), phase == TouchPhase::kEnded);
    }
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, FingersMoveIndependentlyAndLosingFocusCancelsThem) {
    Input::PushTouchDown(0, {1, 1});
    Input::PushTouchDown(1, {5, 5});
    Input::PushKey(KeyCode::Escape, true);
    Input::BeginFrame();
    // Two moves within one frame add up: x goes 5, 6, 9, so the delta is 4.
    Input::PushTouchMove(1, {6, 5});
    Input::PushTouchMove(1, {9, 5});
    Input::BeginFrame();
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::kStationary);
    EXPECT_EQ(Input::FindTouch(1)->delta, glm::vec2(4, 0));

    Input::PushCancel();
    // The cancel has already let go of Escape, so this late release must not count as a key up.
    Input::PushKey(KeyCode::Escape, false);
    Input::BeginFrame();
    EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::kCanceled);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape) || Input::GetKeyUp(KeyCode::Escape));
}

TEST(Input, ARepeatTypesButIsNoNewPress) {
    Input::PushKey(KeyCode::LeftControl, true);
    Input::PushKey(KeyCode::V, true);
    Input::PushComposition("하");
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::V));
    EXPECT_EQ(Input::Composition(), "하");

    // V is pressed again with no release between, which gives a keystroke but no key down. The
    // committed text also ends the composition.
    Input::PushKey(KeyCode::V, true);
    Input::PushText("한");
    Input::BeginFrame();
    EXPECT_FALSE(Input::AnyKeyDown());
    ASSERT_EQ(Input::Keystrokes().size(), 2u);
    EXPECT_TRUE(Input::Keystrokes()[0].control);
    EXPECT_EQ(Input::Keystrokes()[1].text, "한");
    EXPECT_EQ(Input::Composition(), "");
}

TEST(Input, KeyNamesReadBack) {
    for (KeyCode key : AllKeyCodes()) EXPECT_EQ(ParseKeyCode(KeyCodeName(key)), key);
    EXPECT_FALSE(ParseKeyCode("space"));
}

TEST(Window, OpensWithNoDisplayAtTheScreenSize) {
    Screen::SetSize(640, 480);
    {
        // The inner scope destroys the window before Current is checked.
        Window window(Window::Mode::kOffscreen);
        EXPECT_FALSE(window.PollEvents().closed);
        EXPECT_EQ(Screen::Size(), glm::vec2(640, 480));
    }
    EXPECT_EQ(Window::Current(), nullptr);
}

}  // namespace
}  // namespace vosk
