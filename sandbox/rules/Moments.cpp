/*
 * Reads table text as a UTC moment with sscanf and returns Unix seconds, or nothing unless all
 * five numbers could be read.
 */
#include "sandbox/rules/Moments.h"

#include <cstdio>

#include "engine/text/Dates.h"

namespace vosk::sandbox {

std::optional<int64_t> UtcSeconds(const std::string& text) {
    DateTime moment;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d", &moment.year, &moment.month, &moment.day, &moment.hour,
                    &moment.minute) != 5)
        return std::nullopt;
    return moment.UtcToUnixMilliseconds() / 1000;
}

}  // namespace vosk::sandbox
