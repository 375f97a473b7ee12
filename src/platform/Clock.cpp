#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "platform/RunState.h"

namespace vosk {
namespace {

struct ManualTime {
    int64_t originMilliseconds = 0;
    int utcOffsetSeconds = 0;
    double elapsed = 0;
};

RunState<std::optional<ManualTime>> g_manual;

}  // namespace

double Clock::Now() {
    if (const auto& manual = *g_manual) return manual->elapsed;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t Clock::UnixMilliseconds() {
    if (const auto& manual = *g_manual)
        return manual->originMilliseconds + static_cast<int64_t>(manual->elapsed * 1000);
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Clock::UtcOffsetSeconds(int64_t unixSeconds) {
    if (const auto& manual = *g_manual) return manual->utcOffsetSeconds;
    const std::time_t moment = unixSeconds;
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Clock::UseManual(int64_t unixSeconds, int utcOffsetSeconds) {
    *g_manual = ManualTime{unixSeconds * 1000, utcOffsetSeconds};
}

bool Clock::IsManual() { return g_manual->has_value(); }

void Clock::Advance(double seconds) { g_manual->value().elapsed += seconds; }

}  // namespace vosk
