#pragma once

#include "engine/Math.h"
#include "engine/scene/Time.h"
#include "platform/Input.h"

namespace vosk {

/// Tells a tap of a mouse button from a hold or a drag.
class ClickChecker {
public:
    explicit ClickChecker(KeyCode button = KeyCode::Mouse0) : _button(button) {}

    /// Notes the time and place of a press, so it must be asked every frame.
    bool DetectButtonDown() {
        if (!Input::GetKeyDown(_button)) return false;
        _pressedTime = Time::Now();
        _pressedPos = Input::MousePosition();
        return true;
    }
    bool DetectButtonUp() const { return Input::GetKeyUp(_button); }
    bool DetectButtonPressing() const { return Input::GetKey(_button); }

    bool IsButtonClicked() const {
        return Time::Now() - _pressedTime <= kLongestTap && glm::distance(Input::MousePosition(), _pressedPos) < kReach;
    }

private:
    static constexpr double kLongestTap = 0.3;
    static constexpr float kReach = 30;

    KeyCode _button;
    double _pressedTime = 0;
    glm::vec2 _pressedPos{0};
};

}  // namespace vosk
