#pragma once

#include <cstdint>

#include "engine/scene/Routine.h"

namespace vosk {

/// Calls `show` with the whole seconds left, at once and then each second of real time down to 0, and then `ended`.
Routine CountDownSeconds(int64_t seconds, std::function<void(int64_t left)> show, std::function<void()> ended = {});

}  // namespace vosk
