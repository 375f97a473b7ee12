#pragma once

#include <map>

#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"

namespace vosk::test {

using TextFiles = std::map<std::string, std::string>;

inline std::vector<uint8_t> ZipOf(const TextFiles& texts) {
    Archive::Files files;
    for (const auto& [name, text] : texts) files[name].assign(text.begin(), text.end());
    return Archive::MakeZip(files);
}

/// Open for as long as the result is held.
[[nodiscard]] inline std::shared_ptr<Bundle> OpenBundle(const TextFiles& texts) {
    return Bundle::Open("test", ZipOf(texts));
}

/// A WAV file of silence: 8 bits, mono, 8000 samples a second.
inline std::string SilentWav(uint32_t samples) {
    const auto number = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    return "RIFF" + number(36 + samples) + "WAVEfmt " + number(16) + number(0x10001) + number(8000) + number(8000) +
           number(0x80001) + "data" + number(samples) + std::string(samples, '\x80');
}

}  // namespace vosk::test
