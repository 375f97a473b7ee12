#pragma once

#include <algorithm>
#include <vector>

namespace vosk {

/// The two keys around a moment, and how far from the first to the second it is.
struct KeySpan {
    size_t from, to;
    float share;
};

/// `times` is ascending and not empty. Outside it, the nearest key holds.
inline KeySpan FindKeys(const std::vector<float>& times, float time) {
    const size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
    if (next == 0) return {0, 0, 0};
    if (next == times.size()) return {next - 1, next - 1, 0};
    return {next - 1, next, (time - times[next - 1]) / (times[next] - times[next - 1])};
}

}  // namespace vosk
