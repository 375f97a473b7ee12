#pragma once

#include <cstdint>

namespace vosk {

// Currencies are counters on the character record, but prices name them by these template ids.
inline constexpr int32_t kGoldTID = 1001;
inline constexpr int32_t kRubyTID = 1101;
inline constexpr int32_t kRedDiaTID = 1102;

}  // namespace vosk
