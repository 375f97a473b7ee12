#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace vosk {

/// Pixels in memory, top row first: four channels (RGBA, straight alpha) or one (coverage).
struct Image {
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<uint8_t> pixels;

    Image() = default;
    /// All zeros. Throws for a side outside 0..`kMaxSide` or a channel count other than 1 and 4.
    Image(int width, int height, int channels = 4);

    /// Reads a PNG or JPEG file as RGBA. Throws `std::runtime_error`, naming `name`, when it is damaged or too large.
    static Image Decode(std::span<const uint8_t> file, std::string_view name);
    std::vector<uint8_t> EncodePng() const;

    /// The first channel of a pixel that the caller knows to be inside.
    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }

    /// Coordinates are clamped to the edges.
    Color GetPixel(int x, int y) const;
    /// Coordinates outside are ignored.
    void SetPixel(int x, int y, Color color);
};

}  // namespace vosk
