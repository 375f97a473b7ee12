/*
 * Formats log lines and hands them to the installed sink, or to standard error when there is none.
 */
#include "platform/Log.h"

#include <fmt/format.h>

#include <utility>

namespace vosk {
namespace {

Debug::Sink g_sink;

}  // namespace

void Debug::Write(LogLevel level, std::string_view line) {
    if (g_sink) return g_sink(level, line);
    // The prefix and the newline are added only here; a sink gets the bare line.
    const char* prefix = level == LogLevel::kError ? "error: " : level == LogLevel::kWarning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

Debug::Sink Debug::SetSink(Sink sink) { return std::exchange(g_sink, std::move(sink)); }

void Debug::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

}  // namespace vosk
