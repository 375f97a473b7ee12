#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "tests/support/ErrorLog.h"
#include "tests/support/game/GameHarness.h"

namespace vosk::test {

/// Starts the client as an `InterfaceTest` has it.
void StartInterface(GameHarness& game);

/// The client with its tables and the interface scene, and no screen showing: for windows that need no character.
class InterfaceTest : public testing::Test {
protected:
    void SetUp() override { StartInterface(game); }

    /// Loads a layout below the interface's canvas and returns its root's component.
    template <class T>
    T& Load() {
        return *LoadLayout(std::string(T::kClassName) + ".xml").template Get<T>();
    }

    GameHarness game;
    Ui& ui = game.ui;

private:
    static SceneObject& LoadLayout(const std::string& file);
};

/// Saves the screen as "<name>.png" in the folder that VOSK_PICTURES names, if it names one.
void SavePicture(std::string_view name);
/// Saves the screen as it is as `name` and at 4:3 (960x720) as `name-4x3`, as `SavePicture` does, and goes back to the
/// size it had. `atFourThree` runs once the screen has been laid out at 4:3, before its picture: a check of the layout.
void TakePictures(GameHarness& game, std::string_view name, const std::function<void()>& atFourThree = {});

}  // namespace vosk::test
