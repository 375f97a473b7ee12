/*
 * Wraps a seeded source, so equal seeds and equal calls give equal numbers.
 */
#pragma once

#include "engine/Math.h"
#include "platform/Random.h"

namespace vosk {

/// Random numbers that can be had again from their seed.
class RandomVar {
public:
    RandomVar() : RandomVar(Random::Range(INT32_MIN, INT32_MAX)) {}
    explicit RandomVar(int seed) : _rand(static_cast<uint64_t>(seed)) {}

    int Range(int min, int max) {
        // The span is taken in 64 bits because `max - min` can exceed an int: from -2,000,000,000
        // to 2,000,000,000 it is 4,000,000,000.
        const auto offset = SaturatingCast<int64_t>(_rand.Value() * static_cast<float>(int64_t{max} - min));
        return static_cast<int>(min + offset);
    }
    float Range(float min, float max) { return _rand.Range(min, max); }
    bool CheckPercent(float percent) { return _rand.Value() * 100 < percent; }

private:
    RandomSource _rand;
};

}  // namespace vosk
