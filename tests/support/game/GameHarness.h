#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/Client.h"
#include "platform/Files.h"
#include "tests/support/Ui.h"

namespace vosk::sandbox {
class Sandbox;
struct SandboxOptions;
}  // namespace vosk::sandbox

namespace vosk::test {

/// The real client with no window, on the manual clock, in a data folder of its own. Sockets and downloads are real
/// and settle before each frame, so a run does not depend on the machine's speed.
///
///     GameHarness game;
///     game.StartSandbox();
///     game.Start();
///     ASSERT_TRUE(game.RunUntil([] { return SceneObject::FindActive("ServerSelectUI"); }));
class GameHarness {
public:
    static constexpr double kFrameSeconds = 1.0 / 30;
    /// 2027-01-15 08:00:00 UTC, a Friday. The device's time zone is UTC.
    static constexpr int64_t kStartDate = 1'800'000'000;

    enum class Pace {
        kManualClock,
        /// For a peer in another process, which keeps its own time.
        kRealTime,
    };

    explicit GameHarness(Pace pace = Pace::kManualClock);
    ~GameHarness();

    // What each start uses.
    Options options;
    /// Empty for no scene at all.
    std::string firstScene = Client::kStartupScene;
    /// Component classes and frame steps besides the game's.
    Registry registry;
    /// Runs before the first scene loads: the place to store settings and to override the device's answers.
    std::function<void()> beforeScene;

    /// Taps, types and reads as a player does.
    Ui ui{[this] { RunFrames(); }};

    /// Starts the sandbox in this process and makes it the configuration host. It lasts through restarts.
    sandbox::Sandbox& StartSandbox();
    sandbox::Sandbox& StartSandbox(const sandbox::SandboxOptions& sandboxOptions);
    sandbox::Sandbox& GetSandbox();

    /// Starts the client, after stopping the one that runs. The data folder and the clock carry over.
    void Start();
    void Stop();
    /// False also after the game has quit. A restart that it asks for is carried out.
    bool IsRunning() const { return _client.has_value(); }

    /// These end early when the game quits, and throw when it is not running.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False when the condition has not held within that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    /// What the game has opened in the system browser.
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

private:
    void RunFrame();
    void PassFrameTime();

    Pace _pace;
    TemporaryFolder _dataFolder;
    std::unique_ptr<sandbox::Sandbox> _sandbox;
    std::vector<std::string> _openedUrls;
    double _lastFrameTime = 0;
    uint64_t _starts = 0;
    std::optional<Client> _client;
};

}  // namespace vosk::test
