#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vosk::content {

using Bytes = std::vector<uint8_t>;

/// The content of a file, from text or from bytes.
struct FileData {
    FileData(Bytes content) : bytes(std::move(content)) {}
    FileData(std::string_view text) : bytes(text.begin(), text.end()) {}
    FileData(const std::string& text) : bytes(text.begin(), text.end()) {}
    FileData(const char* text) : FileData(std::string_view(text)) {}

    Bytes bytes;
};

/// Files by their path in the packed game. The first folder says where each goes.
using PackedFiles = std::map<std::string, Bytes>;
inline constexpr std::string_view kPackageFolder = "package/";
inline constexpr std::string_view kSiteFolder = "site/";
inline constexpr std::string_view kBundleFolder = "BundleData/";
inline constexpr std::string_view kSceneFolder = "BundleData/Scene/";

/// What a generator reads from and writes to. Paths of sources are relative to the project's root.
class Pack {
public:
    explicit Pack(std::filesystem::path root) : _root(std::move(root)) {}

    /// Adds an asset under the path the game asks for, as "BundleData/Sounds/BGM_Main.xml". Each folder is one bundle.
    void Add(std::string_view assetPath, FileData data);
    /// Adds a file to the bundle of a scene. The scene itself is its file "<scene>.xml".
    void AddToScene(std::string_view scene, std::string_view fileName, FileData data);
    /// Adds a file that ships with the client, as "Sounds/ClickSound.wav".
    void AddToPackage(std::string_view path, FileData data);
    /// Adds a file beside the bundles on the content host.
    void AddToSite(std::string_view path, FileData data);

    /// The files below `folder` whose names end in `suffix`, sorted.
    std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view suffix = "") const;
    std::string ReadText(const std::filesystem::path& path) const;
    const std::filesystem::path& Root() const { return _root; }

    PackedFiles& Files() { return _files; }

private:
    void Put(std::string_view folder, std::string_view path, FileData data);

    std::filesystem::path _root;
    PackedFiles _files;
};

/// One step of packing. Generators run side by side on threads of their own, so they keep away from the log, the scene
/// and other run state, and report a failure by throwing. The same inputs must give the same bytes.
struct Generator {
    /// Unique, and usable as a file name.
    std::string name;
    /// The files and folders that decide the output, its own source code included; "src/*.xml" is every such file
    /// below src. While none of them changes, the last output is used again.
    std::vector<std::string> inputs;
    std::function<void(Pack&)> run;
};

/// Every generator of the sample game.
std::vector<Generator> AllGenerators();

}  // namespace vosk::content
