#pragma once

#include "engine/scene/Component.h"
#include "foundation/util/Hook.h"
#include "ui/shell/WindowStack.h"

namespace vosk {

/// The base of every window. While it is shown it is on the window stack, whose top the back key closes.
class WindowUI : public Component {
    VOSK_COMPONENT(WindowUI, Component)

public:
    virtual void Show();
    virtual void Hide();
    /// Asked when this window is the top of the stack and the back key is pressed. `kClose` (the default) has the
    /// stack call `Hide`; `kPass` asks the window below instead.
    virtual BackAnswer AnswerBackKey() { return BackAnswer::kClose; }

    /// What else a full-screen window covers, declared by the features whose windows it hides.
    static inline Hooks<> FullScreenCovers;

protected:
    /// For a window that covers the screen, after `Show`: hides the experience strip, the character window and the
    /// buff window, and lifts the currencies above it.
    static void BeginFullScreen();
    /// For the same window when it hides: brings the experience strip back.
    static void EndFullScreen();
};

}  // namespace vosk
