#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace vosk {

/// The two keys around a moment, and how far from the first to the second it is.
struct KeySpan {
    size_t from, to;
    float share;
};

/// The span of `time`, whose first key after it is `next` (`times.size()` when there is none).
inline KeySpan KeysBefore(std::span<const float> times, float time, size_t next) {
    if (next == 0) return {0, 0, 0};
    if (next == times.size()) return {next - 1, next - 1, 0};
    return {next - 1, next, (time - times[next - 1]) / (times[next] - times[next - 1])};
}

/// `times` is ascending and not empty. Outside it, the nearest key holds.
inline KeySpan FindKeys(std::span<const float> times, float time) {
    return KeysBefore(times, time, std::upper_bound(times.begin(), times.end(), time) - times.begin());
}

/// `FindKeys`, starting from `next`, the first key after the moment of the last call, which it updates. A clip that
/// plays forward is mostly still between the same keys or has passed one more; any other moment, and any `next`,
/// falls back to the search, so the span is always the one `FindKeys` gives.
inline KeySpan FindKeysFrom(std::span<const float> times, float time, uint32_t& next) {
    const size_t count = times.size();
    // `time` is before key `at` and not before the one in front of it.
    const auto isNext = [&](size_t at) {
        return at <= count && (at == 0 || !(time < times[at - 1])) && (at == count || time < times[at]);
    };
    size_t found = next;
    if (!isNext(found) && !isNext(++found)) found = std::upper_bound(times.begin(), times.end(), time) - times.begin();
    next = static_cast<uint32_t>(found);
    return KeysBefore(times, time, found);
}

}  // namespace vosk
