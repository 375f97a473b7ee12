/*
 * Works on asset names, as keys and as single path parts, and turns a file's bytes into a text
 * asset.
 */
#include "engine/assets/Asset.h"

#include <algorithm>
#include <filesystem>

namespace vosk {

std::string AssetFile::Stem() const { return std::filesystem::path(name).stem().string(); }

std::shared_ptr<TextAsset> TextAsset::LoadAsset(AssetFile& file) {
    return std::make_shared<TextAsset>(TextAsset{file.Stem(), std::move(file.bytes)});
}

// Lowers only A to Z, so the bytes of other UTF-8 letters stay as they are.
std::string AssetKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return key;
}

bool IsPlainFileName(std::string_view name) {
    constexpr size_t kLongestName = 200;
    // Unsigned, so that UTF-8 bytes above 127 do not count as control characters.
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && name.size() <= kLongestName && name != "." && name.find("..") == name.npos &&
           std::none_of(name.begin(), name.end(), forbidden);
}

}  // namespace vosk
