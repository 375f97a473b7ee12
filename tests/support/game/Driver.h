#pragma once

#include <string>
#include <string_view>

namespace vosk::test {

class GameHarness;

/// The answer to one line of the command language in docs/testing.md.
struct DriveAnswer {
    bool succeeded;
    /// Ends in the line "ok [value]" or "error why". Any lines before that one are indented.
    std::string text;
};

DriveAnswer Drive(GameHarness& game, std::string_view line);

}  // namespace vosk::test
