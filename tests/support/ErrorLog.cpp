/*
 * Keeps error lines from the log in one shared list until a test takes them out; lines of other
 * levels go to stderr.
 */
#include "tests/support/ErrorLog.h"

#include <utility>

#include "platform/Log.h"

namespace vosk::test {
namespace {

std::vector<std::string> g_errors;

}  // namespace

int TakeErrors(std::string_view text) {
    return static_cast<int>(
        std::erase_if(g_errors, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

void CollectErrors() {
    Debug::SetSink([](LogLevel level, std::string_view line) {
        if (level == LogLevel::kError) {
            g_errors.emplace_back(line);
        } else {
            fmt::print(stderr, "{}\n", line);
        }
    });
}

// Leaves the list empty, so each error is handed out once.
std::vector<std::string> TakeAllErrors() { return std::exchange(g_errors, {}); }

}  // namespace vosk::test
