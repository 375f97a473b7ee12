#pragma once

#include <cstdint>

namespace vosk {

/// A sequence of pseudo-random numbers that depends on its seed alone, on every machine. Not for secrets.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : _state(seed) {}

    uint32_t Next();
    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to but not including 1.
    float Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

private:
    uint64_t _state;
};

/// The game's shared `RandomSource`. Each run draws a new seed unless `Seed` sets one.
class Random {
public:
    static void Seed(uint64_t seed) { Source() = RandomSource(seed); }
    static int Range(int min, int max) { return Source().Range(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float Value() { return Source().Value(); }
    static RandomSource& Source();
};

}  // namespace vosk
