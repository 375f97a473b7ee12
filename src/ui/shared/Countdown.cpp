#include "ui/shared/Countdown.h"

#include <algorithm>

#include "engine/Math.h"
#include "engine/scene/Time.h"

namespace vosk {

Routine CountDownSeconds(int64_t seconds, std::function<void(int64_t)> show, std::function<void()> ended) {
    // Each tick is measured from the start, so that slow frames do not add up.
    const double start = Time::RealNow();
    for (int64_t elapsed = 0; elapsed < seconds;) {
        show(seconds - elapsed);
        co_await RealSeconds(start + static_cast<double>(elapsed + 1) - Time::RealNow());
        elapsed = std::max(elapsed + 1, SaturatingCast<int64_t>(Time::RealNow() - start));
    }
    show(0);
    if (ended) ended();
}

}  // namespace vosk
