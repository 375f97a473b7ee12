#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vosk {

class Bundle;

/// One entry of a bundle, as handed to the loader of an asset type.
struct AssetFile {
    /// The entry's name with its extension, in the case it was packed with.
    std::string name;
    std::vector<uint8_t> bytes;
    /// Where the entry came from; names inside it resolve with `Assets::Find<T>(name, bundle)`.
    Bundle* bundle = nullptr;

    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
    /// The name without folder and extension.
    std::string Stem() const;
};

/// A class becomes an asset type by declaring
///
///     static constexpr std::string_view kAssetExtensions = ".png .jpg";
///     static std::shared_ptr<T> LoadAsset(AssetFile& file);
///
/// `LoadAsset` throws on bad data; the bundle then logs an error that names the file and answers nothing.
struct AssetType {
    std::string_view extensions;
    std::shared_ptr<void> (*load)(AssetFile&);

    template <class T>
    static const AssetType& Of() {
        static constexpr AssetType type{T::kAssetExtensions,
                                        [](AssetFile& file) -> std::shared_ptr<void> { return T::LoadAsset(file); }};
        return type;
    }
};

/// A file taken as it is: a table, a grid, a note.
struct TextAsset {
    static constexpr std::string_view kAssetExtensions = ".xml .txt .json .bytes";
    static std::shared_ptr<TextAsset> LoadAsset(AssetFile& file);

    std::string name;
    std::vector<uint8_t> bytes;

    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

/// The form in which asset names are compared: ASCII letters in lower case.
std::string AssetKey(std::string_view name);

/// Whether `name` is one file name that cannot leave the folder it is looked for in.
bool IsPlainFileName(std::string_view name);

}  // namespace vosk
