#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace vosk {

enum class LogLevel { kNormal, kWarning, kError };

/// The log. Errors are always written; the other levels only in verbose mode. Main thread only.
class Debug {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Log(fmt::format_string<Args...> format, const Args&... args) {
        if (_verbose) WriteFormatted(LogLevel::kNormal, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void LogWarning(fmt::format_string<Args...> format, const Args&... args) {
        if (_verbose) WriteFormatted(LogLevel::kWarning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, const Args&... args) {
        WriteFormatted(LogLevel::kError, format, fmt::make_format_args(args...));
    }

    /// Writes a line whatever the mode.
    static void Write(LogLevel level, std::string_view line);

    static void SetVerbose(bool verbose) { _verbose = verbose; }

    /// Sends the lines to `sink` in place of standard error (an empty one restores that). Returns the previous sink.
    static Sink SetSink(Sink sink);

private:
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

    static inline bool _verbose = false;
};

}  // namespace vosk

/// The whole body of an operation whose feature does not exist yet.
#define VOSK_UNBUILT(...) ::vosk::Debug::Log("Not built yet: {}", __PRETTY_FUNCTION__)
