/*
 * Sets up one run of the game and drives its frames. The constructor prepares the global state
 * that the engine works with, namely folders, settings and screen size, then opens the window and
 * sound if wanted, and builds the engine last. Each frame takes in window events, input and
 * downloads before the engine runs.
 */
#include "app/Client.h"

#include "engine/assets/Bundle.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Scenes.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/Settings.h"

namespace vosk {
namespace {

Files::Path PackageFolder(const Options& options) {
    // By default the package lies beside the program's folder: a program in out/bin looks in
    // out/package.
    const Files::Path folder =
        options.packageFolder.empty() ? Files::ProgramFolder().parent_path() / "package" : options.packageFolder;
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error(
            fmt::format("There is no package at {}; build the target 'content' first", folder.string()));
    return folder;
}

void OpenDataFolder(const Options& options) {
    const Files::Path folder = options.dataFolder.empty() ? Files::UserDataFolder() : options.dataFolder;
    std::error_code error;
    // A folder that exists already is no error here.
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(fmt::format("Cannot make the data folder {}: {}", folder.string(), error.message()));
    Files::SetDataFolder(folder);
    Settings::Open(folder / "settings");
}

}  // namespace

Client::Client(const Options& options, Output output, Registry registry) {
    if (options.verbose) Debug::SetVerbose(true);
    BuildSettings::Current() = options.build;
    Assets::SetPackageFolder(PackageFolder(options));
    OpenDataFolder(options);
    Screen::SetSize(options.width, options.height);
    // Done before the engine is built; without this output _window stays empty, and RunFrame skips
    // its events.
    if (output == Output::kWindowAndSound) {
        _window.emplace(Window::Mode::kVisible);
        Mixer::Open();
    }
    RegisterEngineFeatures(registry);
    RegisterWidgetFeatures(registry);
    RegisterGameFeatures(registry);
    // The registry is moved away, so all features must be registered by now.
    _engine.emplace(std::move(registry));
}

std::string Client::FirstScene(const Options& options) {
    if (options.toolScene.empty()) return kStartupScene;
    constexpr std::string_view kToolScenes[] = {"TestPlayer", "LevelEditor", "MapTest", "KeyBindings"};
    // Names are listed without their prefix: "MapTest" is accepted and becomes "Tool_MapTest".
    if (std::ranges::find(kToolScenes, options.toolScene) == std::end(kToolScenes))
        throw std::invalid_argument("There is no development scene " + options.toolScene);
    return "Tool_" + options.toolScene;
}

void Client::LoadFirstScene(const std::string& name) {
    if (!Scenes::LoadNow(name)) throw std::runtime_error("Cannot load the scene " + name);
}

void Client::RunFrame() {
    if (_window) {
        const Window::Events events = _window->PollEvents();
        if (events.closed) Application::Quit();
        // A game in the background may be ended without notice.
        if (events.suspended) Settings::Save();
        if (events.resumed) _engine->NotifyResumed();
    }
    Input::BeginFrame();
    HttpDownload::PollAll();
    _engine->RunFrame();
}

Application::Request Client::Run() {
    // Requests are looked at between frames, so the frame in which the game asks to quit is still
    // completed.
    while (Application::Requested() == Application::Request::kNone) {
        RunFrame();
        SleepUntilNextFrame();
    }
    return Application::Requested();
}

}  // namespace vosk
