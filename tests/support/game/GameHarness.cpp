/*
 * Owns one client, and optionally a sandbox server in the same process, and advances both frame by
 * frame. Each public way to run time comes down to RunFrame, which moves socket traffic, steps the
 * sandbox, passes one frame of time and then runs the client. Start and Stop replace the client
 * while the sandbox, data folder and elapsed time stay.
 */
#include "tests/support/game/GameHarness.h"

#include <thread>

#include "engine/assets/BundleDownload.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Random.h"
#include "platform/RunState.h"
#include "platform/Tcp.h"
#include "sandbox/Sandbox.h"

namespace vosk::test {
namespace {

// Rounds up to whole frames: 0.05 s is 1.5 frames and gives 2. The small subtraction stops
// rounding noise from turning an exact 18 for 0.6 s into 19.
int FramesIn(double seconds) { return SaturatingCast(std::ceil(seconds / GameHarness::kFrameSeconds - 1e-6)); }

}  // namespace

GameHarness::GameHarness(Pace pace) : _pace(pace) {
    options.dataFolder = _dataFolder.Path();
    if (_pace == Pace::kManualClock) Clock::UseManual(kStartDate);
}

GameHarness::~GameHarness() {
    // The client goes first, while the sandbox it may be connected to still exists.
    _client.reset();
    _sandbox.reset();
    ResetRunState();
}

sandbox::Sandbox& GameHarness::StartSandbox() { return StartSandbox({}); }

sandbox::Sandbox& GameHarness::StartSandbox(const sandbox::SandboxOptions& sandboxOptions) {
    _sandbox = std::make_unique<sandbox::Sandbox>(sandboxOptions);
    // The client receives the options in Start, so the sandbox must be started before it.
    options.build.configHost = _sandbox->Url();
    return *_sandbox;
}

sandbox::Sandbox& GameHarness::GetSandbox() {
    if (!_sandbox) throw std::logic_error("the sandbox was not started");
    return *_sandbox;
}

void GameHarness::Start() {
    if (_client) Stop();
    // The first start uses seed 1, the next 2: restarts differ from each other, but a test repeats
    // exactly.
    Random::Seed(++_starts);
    // These defaults are set before beforeScene runs, so the hook can replace them.
    Device::Override().locale = "en_US";
    Device::Override().reachable = true;
    Application::SetBrowser([this](const std::string& address) { _openedUrls.push_back(address); });
    _client.emplace(options, Client::Output::kNone, registry);
    if (beforeScene) beforeScene();
    if (!firstScene.empty()) _client->LoadFirstScene(firstScene);
}

void GameHarness::Stop() {
    // Shutting down gives the clock back to the machine, but the sandbox must not see time jump.
    const double elapsed = Clock::Now();
    _client.reset();
    if (_pace == Pace::kRealTime) return;
    // The manual clock begins again at the start date and is moved forward by the time already
    // played.
    Clock::UseManual(kStartDate);
    Clock::Advance(elapsed);
}

void GameHarness::PassFrameTime() {
    if (_pace == Pace::kManualClock) {
        HttpDownload::SettleAll();
        BundleDownload::SettleAll();
        Clock::Advance(kFrameSeconds);
    } else {
        // Sleeps for what is left of the frame. A late frame gives a negative duration, which does
        // not wait.
        std::this_thread::sleep_for(std::chrono::duration<double>(_lastFrameTime + kFrameSeconds - Clock::Now()));
        _lastFrameTime = Clock::Now();
    }
}

void GameHarness::RunFrame() {
    if (!_client) throw std::logic_error("the game is not running");
    // What the client sent must arrive before the sandbox steps, and the sandbox's replies must
    // arrive before the client's frame.
    TcpSocket::SettleAll();
    if (_sandbox) {
        _sandbox->Step();
        TcpSocket::SettleAll();
    }
    PassFrameTime();
    _client->RunFrame();
    TcpSocket::SettleAll();

    // Acted on only after the client's frame has returned, because both branches destroy the
    // client.
    if (Application::Requested() == Application::Request::kQuit) {
        Stop();
    } else if (Application::Requested() == Application::Request::kRestart) {
        Start();
    }
}

void GameHarness::RunFrames(int count) {
    // The first frame is always tried, so RunFrame throws if the game is not running. A quit
    // during a later frame just ends the loop.
    for (int frame = 0; frame < count && (frame == 0 || _client); ++frame) RunFrame();
}

void GameHarness::RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

bool GameHarness::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before the first frame and once more after the last, so zero seconds
    // still checks it once.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0 || !_client) return false;
        RunFrame();
    }
    return true;
}

}  // namespace vosk::test
