/*
 * Reads the command line, runs the packer once over all generators and prints its report to
 * stderr. The exit code is 0 on success, even with warnings, 1 when packing failed and 2 when the
 * arguments were wrong.
 */
#include <fmt/format.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "content/packer/Packer.h"

int main(int argc, char** argv) {
    using namespace vosk::content;

    PackOptions options{VOSK_SOURCE_DIR, VOSK_BUILD_DIR};
    CLI::App app("Packs the sample game and the layouts into the client's package and the content host's site.");
    app.add_option("--root", options.root, "The project's root")->check(CLI::ExistingDirectory);
    app.add_option("--output", options.output, "The folder that receives package/ and site/");
    app.add_flag("--lenient", options.lenient, "Report dangling references as warnings");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Requests such as --help also arrive as a ParseError, with exit code 0, and app.exit
        // prints their text.
        if (error.get_exit_code() == 0) return app.exit(error);
        fmt::print(stderr, "vosk-pack: error: {} (see --help)\n", error.what());
        return 2;
    }

    const PackReport report = RunPacker(options, AllGenerators());
    for (const std::string& line : report.warnings) fmt::print(stderr, "vosk-pack: warning: {}\n", line);
    for (const std::string& line : report.errors) fmt::print(stderr, "vosk-pack: error: {}\n", line);
    return report.errors.empty() ? 0 : 1;
}
