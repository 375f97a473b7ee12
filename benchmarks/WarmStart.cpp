/*
 * Times a client start up to the title screen when its data folder is already filled. The first
 * sample starts a sandbox process and runs a whole first start against it; later samples reuse
 * both. Each sample then builds a new client, steps its frames until the title waits for the
 * player, and resets the run state for the next one.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "app/Client.h"
#include "benchmarks/Ratio.h"
#include "engine/text/Utf.h"
#include "platform/Files.h"
#include "platform/RunState.h"
#include "tests/support/game/Journey.h"

extern char** environ;

namespace vosk::bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Limits the wait in real time, since a client stuck before the title would otherwise loop for
// ever.
constexpr std::chrono::seconds kPatience(60);

/// The sandbox as `./run` starts it: a process of its own, on a free port of 127.0.0.1, that keeps its own time.
class SandboxProcess {
public:
    // Starts the program with its standard output on a pipe and blocks until it prints its ready
    // line. Port 0 lets the system pick a free port, so the address is known just from that line.
    SandboxProcess() {
        std::string program = (Files::ProgramFolder() / "vosk-sandbox").string();
        int ends[2];
        if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        std::string port = "--port", anyPort = "0";
        char* arguments[] = {program.data(), port.data(), anyPort.data(), nullptr};
        const int failed = posix_spawn(&_pid, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to give up its copy of the write end: while it is open, fgets would see
        // no end of file if the child ended early, and would block.
        close(ends[1]);
        if (failed) {
            // The destructor does not run for an object whose constructor throws, so the read end
            // is closed here, and Stop is called by hand further down.
            close(ends[0]);
            _pid = 0;
            throw std::system_error(failed, std::generic_category(), "Cannot start " + program);
        }
        _output = fdopen(ends[0], "r");
        char line[512];
        // Lines before the ready line are skipped; the address is what follows the six characters
        // of the prefix, trimmed of its line end.
        while (_output && std::fgets(line, sizeof line, _output)) {
            const std::string_view text = line;
            if (text.starts_with("ready ")) {
                _url = Trim(text.substr(6));
                return;
            }
        }
        Stop();
        throw std::runtime_error("vosk-sandbox ended before it was ready");
    }

    ~SandboxProcess() { Stop(); }
    SandboxProcess(const SandboxProcess&) = delete;
    SandboxProcess& operator=(const SandboxProcess&) = delete;

    const std::string& Url() const { return _url; }

private:
    // Asks the child to end and waits for it, so that no zombie stays behind. Clearing both
    // members makes a second call do nothing.
    void Stop() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
            _pid = 0;
        }
        if (_output) std::fclose(std::exchange(_output, nullptr));
    }

    pid_t _pid = 0;
    FILE* _output = nullptr;
    std::string _url;
};

/// A data folder after a first start against the running sandbox: the terms agreed, the bundles downloaded and a
/// guest signed in, all by taps.
class WarmDataFolder {
public:
    // The folder and the sandbox are members, so both exist before this body runs. They are
    // destroyed in reverse order: the sandbox ends before the folder goes.
    WarmDataFolder() {
        options.dataFolder = _folder.Path();
        options.build.configHost = _sandbox.Url();
        test::GameHarness game(test::GameHarness::Pace::kRealTime);
        game.options = options;
        test::ReachTitle(game);
    }

    Options options;

private:
    TemporaryFolder _folder;
    SandboxProcess _sandbox;
};

/// From the client's construction to the first frame after which the title waits for the player, with the frame
/// pacing of the client's own loop and drawing off.
Timing::Sample StartToTitle() {
    // Built in the first call and before the clocks are read, so the first start is not part of
    // any sample.
    static WarmDataFolder warm;
    const std::clock_t processorBegun = std::clock();
    const SteadyClock::time_point begun = SteadyClock::now();
    SteadyClock::duration taken{};
    std::clock_t processorTaken = 0;
    {
        Client client(warm.options, Client::Output::kNone);
        client.LoadFirstScene();
        for (;;) {
            client.RunFrame();
            if (Application::Requested() != Application::Request::kNone)
                throw std::runtime_error("The client quit before the title");
            if (test::IsAtTitle()) break;
            if (SteadyClock::now() - begun > kPatience) throw std::runtime_error("The title did not come in a minute");
            client.SleepUntilNextFrame();
        }
        // Both times are taken inside the block, which leaves the client's destruction out of the
        // sample but has it done before the run state is reset.
        taken = SteadyClock::now() - begun;
        processorTaken = std::clock() - processorBegun;
    }
    ResetRunState();
    return {std::chrono::duration<double>(taken).count(), static_cast<double>(processorTaken) / CLOCKS_PER_SEC};
}

const Timing kWarmStart("Warm start to server selection (bundles downloaded, terms agreed, sandbox up, drawing off)",
                        StartToTitle);

}  // namespace
}  // namespace vosk::bench
