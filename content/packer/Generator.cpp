/*
 * Collects the files a generator makes and reads its sources. The Add methods choose a top folder
 * and go through Put, which refuses duplicates and paths with "..", so a later file can't silently
 * replace an earlier one. List and ReadText work below the root given to the constructor.
 */
#include "content/packer/Generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Archive.h"

namespace vosk::content {

namespace fs = std::filesystem;

void Pack::Add(std::string_view assetPath, FileData data) {
    // A file directly in "BundleData/" is refused too, since its folder is cut to "BundleData",
    // without the slash.
    const std::string_view folder = assetPath.substr(0, assetPath.rfind('/'));
    // The client closes a bundle whose path has that word as soon as it is downloaded.
    if (!folder.starts_with(kBundleFolder) || folder.find("Scene") != folder.npos) {
        throw std::runtime_error(
            fmt::format("{}: an asset belongs in a folder below {} without \"Scene\"", assetPath, kBundleFolder));
    }
    Put("", assetPath, std::move(data));
}

void Pack::AddToScene(std::string_view scene, std::string_view fileName, FileData data) {
    Put(kSceneFolder, fmt::format("{}/{}", scene, fileName), std::move(data));
}

void Pack::AddToPackage(std::string_view path, FileData data) { Put(kPackageFolder, path, std::move(data)); }

void Pack::AddToSite(std::string_view path, FileData data) { Put(kSiteFolder, path, std::move(data)); }

void Pack::Put(std::string_view folder, std::string_view path, FileData data) {
    const std::string full = fmt::format("{}{}", folder, path);
    if (full.find("..") != full.npos) throw std::runtime_error(fmt::format("{} leaves its folder", full));
    if (!_files.emplace(full, std::move(data.bytes)).second) {
        throw std::runtime_error(fmt::format("{} is added twice", full));
    }
}

std::vector<fs::path> Pack::List(const fs::path& folder, std::string_view suffix) const {
    // Joining an empty name adds a trailing slash, so that names come out relative: "/a/src/x"
    // below "/a" becomes "src/x".
    const size_t rootLength = (_root / "").native().size();
    std::vector<std::string> names;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_root / folder, missing)) {
        const std::string& name = entry.path().native();
        if (name.ends_with(suffix) && entry.is_regular_file()) names.push_back(name.substr(rootLength));
    }
    // The order of a directory walk is unspecified, while stamps and joined output depend on it.
    std::sort(names.begin(), names.end());
    return {names.begin(), names.end()};
}

std::string Pack::ReadText(const fs::path& path) const {
    const Bytes bytes = ReadFileBytes(_root / path);
    return {bytes.begin(), bytes.end()};
}

}  // namespace vosk::content
