#pragma once

#include "engine/assets/Asset.h"

namespace vosk {

/// A sound: a WAV file of 8- or 16-bit PCM, mono or stereo.
struct AudioClip {
    static constexpr std::string_view kAssetExtensions = ".wav";
    static std::shared_ptr<AudioClip> LoadAsset(AssetFile& file);

    std::string name;
    int channels = 1;
    int sampleRate = 0;
    int bitsPerSample = 16;
    std::vector<uint8_t> samples;
    /// The sound in the device's format; made by the mixer at the first play.
    std::shared_ptr<void> converted;

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / (sampleRate * channels * bitsPerSample / 8); }
};

}  // namespace vosk
