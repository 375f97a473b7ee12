#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace vosk {

/// The surface that the game is shown on. It has a size, 1280x720 at first, even when there is no window.
class Screen {
public:
    static int Width();
    static int Height();
    static glm::vec2 Size() { return glm::vec2(Width(), Height()); }
    static void SetSize(int width, int height);

    // These do nothing without a window.
    static void KeepAwake();
    /// Turns typing and the input method on or off. Its candidate list appears at `caret` (pixels).
    static void SetTextInput(bool on, glm::vec2 caret = glm::vec2(0));
    static void SetCursorLocked(bool locked);
    static void SetCursorVisible(bool visible);
};

/// A window with a current OpenGL ES 3 context (depth and stencil included). One exists at a time.
class Window {
public:
    enum class Mode {
        kVisible,
        kOffscreen,  ///< needs no display; for pictures
    };

    /// What happened to the window since the last poll.
    struct Events {
        bool closed = false;
        bool suspended = false;
        bool resumed = false;
    };

    /// Opens at the `Screen` size. Throws when there is no display or no OpenGL ES 3.
    explicit Window(Mode mode, const std::string& title = "Vosk");
    ~Window();

    /// Null when none is open.
    static Window* Current();

    /// Hands the system's events to `Input` and `Screen`.
    Events PollEvents();
    void Present();

private:
    friend class Screen;
    struct Native;
    std::unique_ptr<Native> _native;
};

}  // namespace vosk
