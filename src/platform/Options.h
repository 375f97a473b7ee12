#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/BuildSettings.h"

namespace vosk {

/// How the client is started.
struct Options {
    /// A switch that only the calling program knows.
    struct ExtraFlag {
        std::string name, help;
        bool* value;
    };

    BuildSettings build;
    /// Empty for the user's own.
    std::filesystem::path dataFolder;
    /// The files shipped with the client; empty for "package" beside the program's folder.
    std::filesystem::path packageFolder;
    int width = 1280, height = 720;
    bool verbose = false;
    /// A development scene to open in place of the game; empty for the game.
    std::string toolScene;

    /// Reads the command line and the settings file that it names. When the program should end at once, after its
    /// help or one line on a bad option has been printed, returns the exit status.
    std::optional<int> Parse(int argc, const char* const* argv, const std::string& description,
                             std::span<const ExtraFlag> extraFlags = {});
};

}  // namespace vosk
