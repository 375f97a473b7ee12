/*
 * Plays the client without a window, taking commands from standard input and answering on standard
 * output. main reads the options and sets a log sink, then Play builds the game, starts it and
 * feeds it one line at a time. The exit code is 0 only if all commands succeeded and no error was
 * logged.
 */
#include <iostream>

#include "engine/text/Utf.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/Driver.h"
#include "tests/support/game/GameHarness.h"

namespace vosk::test {
namespace {

/// False when any command failed.
bool Play(Options options, bool withSandbox, bool withLoginQueue) {
    // Only a server outside this process needs real time; a sandbox, or no configured host, leaves
    // the clock to the harness.
    const bool peerKeepsRealTime = !withSandbox && !options.build.configHost.empty();
    GameHarness game(peerKeepsRealTime ? GameHarness::Pace::kRealTime : GameHarness::Pace::kManualClock);
    // The harness's own folder has to be copied over before its options are replaced below.
    if (options.dataFolder.empty()) options.dataFolder = game.options.dataFolder;
    game.firstScene = Client::FirstScene(options);
    game.options = std::move(options);
    // The sandbox program puts a new account behind one player in the login queue; tests and the driver put it first.
    if (withSandbox) game.StartSandbox({.townsperson = true, .queue = withLoginQueue ? 1 : 0});
    game.Start();
    game.RunFrames(1);

    bool succeeded = true;
    for (std::string line; std::getline(std::cin, line);) {
        // Lines with Windows endings keep their carriage return after getline.
        if (line.ends_with('\r')) line.pop_back();
        if (const std::string words = Trim(line); words.empty() || words.starts_with('#')) continue;
        const DriveAnswer answer = Drive(game, line);
        // endl flushes, so a program that drives this one through a pipe gets each answer before
        // it sends the next command.
        std::cout << answer.text << std::endl;
        // A failed command does not end the loop; it only makes the final result false.
        succeeded &= answer.succeeded;
    }
    return succeeded;
}

}  // namespace
}  // namespace vosk::test

int main(int argc, char** argv) {
    using namespace vosk;
    Options options;
    bool withSandbox = false, withLoginQueue = false;
    const Options::ExtraFlag flags[] = {
        {"--sandbox", "Play against a sandbox in this process, on the manual clock", &withSandbox},
        {"--login-queue", "With --sandbox: a new account's first sign-in waits behind one player", &withLoginQueue}};
    // A status from Parse ends the program at once with that exit code.
    if (const auto status = options.Parse(
            argc, argv, "The client with no window, driven from standard input; see docs/testing.md.", flags))
        return *status;

    // Static, so that the sink's lambda can use it without a capture.
    static bool loggedAnError = false;
    Debug::SetSink([](LogLevel level, std::string_view line) {
        loggedAnError |= level == LogLevel::kError;
        std::cerr << (level == LogLevel::kError ? "log error: " : "log: ") << line << '\n';
    });
    try {
        // Play has to stand first: the flag is read only after the game has run.
        return test::Play(options, withSandbox, withLoginQueue) && !loggedAnError ? 0 : 1;
    } catch (const std::exception& error) {
        Debug::LogError("{}", error.what());
        return 1;
    }
}
