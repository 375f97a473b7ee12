/*
 * Tests field values against their allowed ranges and words the faults. The header's templates
 * build on this: a bad single value ends in RefuseMessage, which throws, while bad list elements
 * are erased and ReportSkipped logs them together.
 */
#include "wire/WireChecks.h"

#include <fmt/format.h>

#include "platform/Log.h"

namespace vosk {

bool Allows(std::span<const WireRange> ranges, int64_t value) {
    // Both ends are inclusive, and an empty span allows nothing.
    return std::ranges::any_of(ranges,
                               [&](const WireRange& range) { return range.low <= value && value <= range.high; });
}

std::string Outside(std::string_view field, int64_t value, std::span<const WireRange> ranges) {
    // A lone range such as 0..22 reads "is not in 0..22"; a lone value, 5..5, falls through to "is
    // not one of 5".
    if (ranges.size() == 1 && ranges[0].low != ranges[0].high)
        return fmt::format("{} {} is not in {}..{}", field, value, ranges[0].low, ranges[0].high);
    std::string allowed;
    for (const WireRange& range : ranges) {
        if (!allowed.empty()) allowed += ", ";
        allowed +=
            range.low == range.high ? fmt::format("{}", range.low) : fmt::format("{}..{}", range.low, range.high);
    }
    return fmt::format("{} {} is not one of {}", field, value, allowed);
}

void RefuseMessage(std::string_view message, std::string_view fault) {
    throw WireValueError(fmt::format("{}: {}; the message is dropped", message, fault));
}

void ReportSkipped(std::string_view message, std::string_view list, size_t count, std::string_view firstFault) {
    Debug::LogError("{}: {} of {} left out, the first as {}", message,
                    count == 1 ? "an element" : fmt::format("{} elements", count), list, firstFault);
}

}  // namespace vosk
