/*
 * Parses a WAV file into a clip: it checks the header, finds the format and data chunks, and
 * copies the samples unconverted. Reads that would pass the end throw.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace vosk {
namespace {

// Little-endian, so it runs from the last byte down: 44 AC 00 00 (hex) gives 0xAC44 = 44100.
uint32_t NumberAt(std::string_view bytes, size_t at, size_t size) {
    if (at + size > bytes.size()) throw std::runtime_error("the sound is cut short");
    uint32_t number = 0;
    for (size_t i = size; i-- > 0;) number = number << 8 | static_cast<uint8_t>(bytes[at + i]);
    return number;
}

// Chunks start after the 12-byte header and are padded to even length: a 16-byte chunk at 12 is
// followed by one at 36. A missing chunk ends in the throw of `NumberAt`, which also guarantees
// that the subtraction below cannot wrap.
std::string_view FindChunk(std::string_view file, std::string_view id) {
    for (size_t at = 12;;) {
        const size_t size = NumberAt(file, at + 4, 4);
        if (size > file.size() - at - 8) throw std::runtime_error("the sound is cut short");
        if (file.substr(at, 4) == id) return file.substr(at + 8, size);
        at += 8 + size + size % 2;
    }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadAsset(AssetFile& file) {
    const std::string_view bytes = file.Text();
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw std::runtime_error("it is no WAV file");
    }
    constexpr uint32_t kPcm = 1;
    const std::string_view format = FindChunk(bytes, "fmt ");
    const uint32_t channels = NumberAt(format, 2, 2), rate = NumberAt(format, 4, 4), bits = NumberAt(format, 14, 2);
    if (NumberAt(format, 0, 2) != kPcm || channels < 1 || channels > 2 || rate < 8000 || rate > 192000 ||
        (bits != 8 && bits != 16)) {
        throw std::runtime_error("the sound's format is not supported");
    }

    auto clip = std::make_shared<AudioClip>();
    clip->name = file.Stem();
    clip->channels = static_cast<int>(channels);
    clip->sampleRate = static_cast<int>(rate);
    clip->bitsPerSample = static_cast<int>(bits);
    const std::string_view data = FindChunk(bytes, "data");
    // Drops an incomplete last frame: 1003 bytes of 16-bit stereo, at 4 bytes a frame, become
    // 1000.
    clip->samples.assign(data.begin(), data.end() - data.size() % (channels * bits / 8));
    return clip;
}

}  // namespace vosk
