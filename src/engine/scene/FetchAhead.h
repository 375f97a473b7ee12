#pragma once

#include <cstddef>

namespace vosk {

/// How many places ahead a frame step's loop over objects that lie far apart in memory asks for their memory.
inline constexpr size_t kFetchAhead = 4;

/// Asks the processor to start loading the first two cache lines of `object` while other work goes on; a hint only.
/// A null object (a slot emptied during the frame) asks for nothing.
inline void FetchAhead(const void* object) {
#if defined(__GNUC__)
    if (object == nullptr) return;
    __builtin_prefetch(object);
    __builtin_prefetch(static_cast<const char*>(object) + 64);
#else
    static_cast<void>(object);
#endif
}

/// Asks for every cache line of the `bytes` from `object` on; a hint only. Always inlined: the compiler takes a call
/// that only asks for memory for one that does nothing, and drops it.
[[gnu::always_inline]] inline void FetchLines(const void* object, size_t bytes) {
#if defined(__GNUC__)
    constexpr size_t kLine = 64;
    const auto* first = static_cast<const char*>(object);
    // Unrolled, so that asking for a known number of lines costs one instruction a line rather than a loop's four.
#pragma GCC unroll 8
    for (size_t offset = 0; offset < bytes; offset += kLine) __builtin_prefetch(first + offset);
#else
    static_cast<void>(object);
    static_cast<void>(bytes);
#endif
}

}  // namespace vosk
