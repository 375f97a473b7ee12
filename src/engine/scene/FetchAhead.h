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

}  // namespace vosk
