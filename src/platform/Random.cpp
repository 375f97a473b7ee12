/*
 * Steps and scrambles a 64-bit state into repeatable numbers, and holds the shared source, which
 * the system's random device seeds.
 */
#include "platform/Random.h"

#include <random>

#include "platform/RunState.h"

namespace vosk {
namespace {

struct SharedSource {
    RandomSource source{std::random_device()()};
};

RunState<SharedSource> g_shared;

}  // namespace

// SplitMix64. The standard distributions differ between libraries, and generated content must not.
uint32_t RandomSource::Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since `max - min` can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    // Scales the draw to the count: for 10 to 20, a draw of 2^31 gives 5, so 15.
    return static_cast<int>(min + static_cast<int64_t>(count * Next() >> 32));
}

RandomSource& Random::Source() { return g_shared->source; }

}  // namespace vosk
