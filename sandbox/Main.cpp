/*
 * Reads the command line, builds the sandbox and steps it until an exception ends the program.
 * Options are parsed into a SandboxOptions, apart from a few that are applied by hand afterwards.
 * The exit code is 2 for a bad command line and 1 for a missing site or a failure while starting
 * or running.
 */
#include <CLI/CLI.hpp>
#include <random>
#include <thread>

#include "platform/Log.h"
#include "sandbox/Events.h"
#include "sandbox/Sandbox.h"

int main(int argc, char** argv) {
    using namespace vosk;
    constexpr std::chrono::milliseconds kPause(5);

    sandbox::SandboxOptions options;
    options.seed = std::random_device()();
    bool verbose = false;
    CLI::App app("The sample game's content host and its login, game and chat servers, on 127.0.0.1 only.");
    app.add_option("--port", options.port, "The content host's port; 0 picks a free one");
    app.add_option("--site", options.site, "The site folder that vosk-pack wrote");
    app.add_option("--crowd", options.crowd, "Add this many walking, fighting actors to the field")
        ->check(CLI::Range(0, 2000));
    // Set before the option is added; it stays in force when `--queue` is not given.
    options.queue = 1;
    app.add_option("--queue", options.queue, "Players before a new account's first sign-in in the login queue")
        ->check(CLI::Range(0, 1000));
    bool emptyTown = false;
    app.add_flag("--empty-town", emptyTown, "Leave out the player whom the sandbox plays in the starting town");
    app.add_flag("--paying", options.paying, "Count every account as having made its first payment");
    app.add_flag("--verbose", verbose, "Log unplayed requests and dropped clients");
    // Outside the range that the option accepts, so it cannot be confused with a given value.
    double enchantOdds = -1;
    app.add_option("--enchant-odds", enchantOdds, "The chance, 0 to 1, that an enchant past the safe range succeeds")
        ->check(CLI::Range(0.0, 1.0));
    bool events = false;
    app.add_flag("--events", events, "Print a line when a player enters the world or kills a monster");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with exit code 0; `exit` then
        // prints the text.
        if (error.get_exit_code() == 0) return app.exit(error);
        Debug::LogError("{} (see --help)", error.what());
        return 2;
    }
    Debug::SetVerbose(verbose);
    options.townsperson = !emptyTown;
    // Switched on before the sandbox is built, so events during its construction are printed too.
    sandbox::Events::Enable(events);

    if (!std::filesystem::is_directory(options.site)) {
        Debug::LogError("There is no site at {}; run vosk-pack first", options.site.string());
        return 1;
    }
    try {
        sandbox::Sandbox sandbox(options);
        sandbox.GetWorld().enchantOdds = enchantOdds;
        fmt::print("ready {}\n", sandbox.Url());
        // Output to a pipe is buffered in blocks, so without the flush a waiting script would not
        // see the line.
        std::fflush(stdout);
        for (;;) {
            sandbox.Step();
            // Keeps the loop from taking a whole core; it allows at most about 200 steps a second.
            std::this_thread::sleep_for(kPause);
        }
    } catch (const std::exception& error) {
        Debug::LogError("{}", error.what());
        return 1;
    }
}
