#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <string>

#include "platform/KeyCode.h"

namespace vosk {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

/// A finger, or the mouse while its left button is down (finger 0). Pixels, origin lower left.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};  ///< since the previous frame
    TouchPhase phase = TouchPhase::kBegan;

    bool IsOver() const { return phase == TouchPhase::kEnded || phase == TouchPhase::kCanceled; }
};

/// For text fields: either typed text, or a key that went down or repeats.
struct Keystroke {
    std::string text;
    KeyCode key = KeyCode::None;
    bool control = false, shift = false;
};

/// What the player does in this frame. The window and the tests push events; `BeginFrame` makes them visible.
class Input {
public:
    /// In the order of their presses. A touch is still listed in the frame of its release, which is never the frame
    /// of its press.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Null when that finger is not on the screen.
    static const Touch* FindTouch(int fingerId);

    /// Where the mouse, or finger 0, was last seen. Finger 0 also holds `KeyCode::Mouse0`.
    static glm::vec2 MousePosition();
    static glm::vec2 MouseDelta();
    /// Notches turned in this frame; positive is away from the player.
    static float Wheel();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();

    /// This frame's typing, in order.
    static std::span<const Keystroke> Keystrokes();
    /// The text that the input method is still composing.
    static const std::string& Composition();

    static void BeginFrame();
    /// Whether pushed events wait for a later frame.
    static bool HasPendingEvents();

    static void PushTouchDown(int fingerId, glm::vec2 position);
    /// For finger 0 while it is up, this moves the mouse.
    static void PushTouchMove(int fingerId, glm::vec2 position);
    static void PushTouchUp(int fingerId, glm::vec2 position);
    /// Pushing a held key down again is a repeat.
    static void PushKey(KeyCode key, bool down);
    static void PushWheel(float notches);
    static void PushText(std::string text);
    static void PushComposition(std::string text);
    /// Cancels the touches and drops the keys without a release, as when the window loses the focus.
    static void PushCancel();
};

}  // namespace vosk
