#pragma once

#include <cstdint>

namespace vosk::sandbox {

/// A character's part in one event: the last step taken on each track (-1 for none), the pass, and the days it
/// checked in on, counted from 1970 in UTC.
struct EventRecord {
    int32_t normalTaken = -1;
    int32_t specialTaken = -1;
    bool isPassOpen = false;
    int32_t days = 0;
    int32_t daysInARow = 0;
    int64_t lastDay = -1;
};

}  // namespace vosk::sandbox
