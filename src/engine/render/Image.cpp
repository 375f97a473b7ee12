/*
 * Turns PNG or JPEG bytes into RGBA pixels, writes pixels back out as PNG, and reads or sets
 * single pixels as float colours. Decode checks the file before it builds an image, and the sized
 * constructor makes the buffer exactly width * height * channels bytes, which At relies on to find
 * a pixel. A zero side leaves the buffer empty, so the code that reads pixels tests for that
 * first.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace vosk {
namespace {

bool IsPngOrJpeg(std::span<const uint8_t> file) {
    return file.size() > 8 && (std::memcmp(file.data(), "\x89PNG", 4) == 0 || (file[0] == 0xFF && file[1] == 0xD8));
}

uint8_t ToByte(float value) { return SaturatingCast<uint8_t>(value * 255 + 0.5f); }

}  // namespace

Image::Image(int width, int height, int channels) : width(width), height(height), channels(channels) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide || (channels != 1 && channels != 4)) {
        throw std::runtime_error(fmt::format("an image cannot be {}x{} with {} channels", width, height, channels));
    }
    pixels.resize(static_cast<size_t>(width) * height * channels);
}

Image Image::Decode(std::span<const uint8_t> file, std::string_view name) {
    const auto refuse = [&](std::string_view why) { return std::runtime_error(fmt::format("{}: {}", name, why)); };
    // stb takes the length as an int, so a longer file must be refused before the cast below.
    if (!IsPngOrJpeg(file) || file.size() > std::numeric_limits<int>::max()) throw refuse("not a PNG or JPEG image");

    const int size = static_cast<int>(file.size());
    int width = 0, height = 0, channels = 0;
    // Only the header is read here, so an oversized picture is refused before its pixels are
    // unpacked.
    if (!stbi_info_from_memory(file.data(), size, &width, &height, &channels)) throw refuse("damaged image");
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) throw refuse("image too large");

    // The 4 asks for RGBA whatever the file holds, while `channels` still receives the file's own
    // count; the image below therefore keeps its default of four.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(file.data(), size, &width, &height, &channels, 4), stbi_image_free);
    if (!data) throw refuse("damaged image");
    Image image(width, height);
    std::copy_n(data.get(), image.pixels.size(), image.pixels.data());
    return image;
}

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> file;
    const auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<uint8_t>*>(context);
        out.insert(out.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    if (pixels.empty() || !stbi_write_png_to_func(append, &file, width, height, channels, pixels.data(), 0)) {
        throw std::runtime_error("cannot encode the image");
    }
    return file;
}

Color Image::GetPixel(int x, int y) const {
    // Without this, a zero side would give std::clamp an upper bound of -1, below its lower one.
    if (pixels.empty()) return {0, 0, 0, 0};
    const uint8_t* pixel = At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
    if (channels == 1) return {1, 1, 1, pixel[0] / 255.0f};
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const uint8_t rgba[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // One channel starts the copy at rgba + 3 and stores alpha alone; four start at rgba + 0 and
    // store everything.
    std::copy_n(rgba + 4 - channels, channels, At(x, y));
}

}  // namespace vosk
