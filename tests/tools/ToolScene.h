#pragma once

#include <gtest/gtest.h>

#include "platform/Input.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/game/GameHarness.h"

namespace vosk::test {

/// The client opened on one development scene, with no server.
class ToolScene : public testing::Test {
protected:
    explicit ToolScene(std::string name) { game.firstScene = "Tool_" + std::move(name); }

    void Open() {
        game.Start();
        game.RunFrames(2);
    }

    /// Moves the mouse, with no button down; pixels from the lower left.
    void Point(Vec2 at) {
        Input::PushTouchMove(0, at);
        game.RunFrames();
    }
    void Press(KeyCode key, bool down) {
        Input::PushKey(key, down);
        game.RunFrames();
    }
    void Wheel(float notches, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Input::PushWheel(notches);
            game.RunFrames();
        }
    }

    GameHarness game;
    Ui& ui = game.ui;
};

}  // namespace vosk::test
