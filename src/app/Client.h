#pragma once

#include <optional>

#include "engine/scene/Engine.h"
#include "platform/Application.h"
#include "platform/Options.h"
#include "platform/Window.h"

namespace vosk {

/// One run of the game, from set-up to shutdown. A restart is a new `Client`; only one exists at a time.
class Client {
public:
    enum class Output {
        kWindowAndSound,
        /// The game runs the same, unseen and unheard.
        kNone,
    };

    static constexpr const char* kStartupScene = "Startup";

    /// The game's first scene, or the development scene that the options name. Throws for an unknown one.
    static std::string FirstScene(const Options& options);

    /// Opens the stored settings and starts the engine, with every feature on top of what `registry` holds.
    /// Throws when that is impossible.
    Client(const Options& options, Output output, Registry registry = {});

    /// Throws when the scene cannot be built.
    void LoadFirstScene(const std::string& name = kStartupScene);
    void RunFrame();
    /// Sleeps for what the frame-rate cap leaves of the frame that ran last.
    void SleepUntilNextFrame() const { _engine->SleepUntilNextFrame(); }
    /// Runs frames at the frame-rate cap until the game asks to quit or to restart.
    Application::Request Run();

private:
    // The engine goes first, while its textures still have a context.
    std::optional<Window> _window;
    std::optional<Engine> _engine;
};

}  // namespace vosk
