/*
 * Opens zips and the package folder as bundles, finds their entries by name and turns an entry
 * into a shared asset on first use. A bundle indexes its archive's names once, on construction;
 * `Load` asks that index, reads and converts the entry, and keeps the result. `Assets::Find`
 * chooses the bundle through run-wide state that holds zips weakly, so a zip is found only while
 * someone else keeps it.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/Archive.h"
#include "platform/Log.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

struct OpenBundles {
    std::shared_ptr<Bundle> package = std::make_shared<Bundle>("package", nullptr);
    /// Newest first.
    std::vector<std::weak_ptr<Bundle>> zips;
    Bundle* home = nullptr;
};
RunState<OpenBundles> opened;

// `open` runs inside the `try`, so an archive that throws while opening ends as a logged error and
// null, just like a failure to index it.
template <class Opener>
std::shared_ptr<Bundle> TryOpen(const std::string& name, Opener open) {
    try {
        return Bundle::Open(name, open());
    } catch (const std::exception& error) {
        Debug::LogError("Bundle \"{}\" is damaged: {}", name, error.what());
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(std::string name, std::vector<uint8_t> zip) {
    return TryOpen(name, [&] { return Archive::OpenZip(std::move(zip)); });
}

std::shared_ptr<Bundle> Bundle::OpenFile(const std::filesystem::path& path) {
    return TryOpen(path.stem().string(), [&] { return Archive::OpenZipFile(path); });
}

std::shared_ptr<Bundle> Bundle::Open(std::string name, std::unique_ptr<Archive> archive) {
    auto bundle = std::make_shared<Bundle>(std::move(name), std::move(archive));
    // Bundles that were let go leave their weak pointers behind; they are swept out here so that
    // the list does not grow with each opening.
    std::erase_if(opened->zips, [](const std::weak_ptr<Bundle>& zip) { return zip.expired(); });
    opened->zips.insert(opened->zips.begin(), bundle);
    return bundle;
}

Bundle::Bundle(std::string name, std::unique_ptr<Archive> archive)
    : _name(std::move(name)), _archive(std::move(archive)) {
    if (!_archive) return;
    const std::vector<std::string>& names = _archive->Names();
    // `emplace` keeps the first entry of a key, so the order of the two passes matters: full paths
    // go in before bare names. With "a/x.png" and "x.png", the key "x.png" means the second entry,
    // and the first is reached by its path.
    for (size_t i = 0; i < names.size(); ++i) _index.emplace(AssetKey(names[i]), i);
    for (size_t i = 0; i < names.size(); ++i) _index.emplace(AssetKey(names[i].substr(names[i].rfind('/') + 1)), i);
}

Bundle::~Bundle() = default;

std::vector<std::string> Bundle::EntryNames() const {
    return _archive ? _archive->Names() : std::vector<std::string>();
}

std::optional<size_t> Bundle::Locate(std::string_view name, std::string_view extensions) const {
    const std::string key = AssetKey(name);
    // Extensions are tried in list order, so for ".png .jpg" the name "icon" finds "icon.png"
    // before "icon.jpg". The last extension has no space after it, hence the `min` when it is cut
    // off.
    while (!extensions.empty()) {
        const std::string_view extension = extensions.substr(0, extensions.find(' '));
        extensions.remove_prefix(std::min(extension.size() + 1, extensions.size()));
        const auto found = _index.find(key.ends_with(extension) ? key : key + std::string(extension));
        if (found != _index.end()) return found->second;
    }
    return std::nullopt;
}

std::shared_ptr<void> Bundle::Load(std::string_view name, const AssetType& type) {
    const std::optional<size_t> index = Locate(name, type.extensions);
    if (!index) return nullptr;

    // The empty slot also ends the recursion of an asset that names itself.
    const auto [slot, isNew] = _loaded.try_emplace({*index, &type});
    // A failed load leaves null in its slot, so it is neither tried nor logged again. The type is
    // part of the key because one entry can be loaded as several types.
    if (!isNew) return slot->second;

    AssetFile file{_archive->Names()[*index], {}, this};
    try {
        file.bytes = _archive->Read(*index);
        slot->second = type.load(file);
    } catch (const std::exception& error) {
        Debug::LogError("Cannot load \"{}\" of bundle \"{}\": {}", _archive->Names()[*index], _name, error.what());
    }
    return slot->second;
}

void Bundle::Unload() {
    // `Load` uses `_archive` without a null test, so the index must be empty once the archive is
    // gone.
    _index.clear();
    _loaded.clear();
    _archive.reset();
}

void Assets::SetPackageFolder(const std::filesystem::path& folder) {
    opened->package = std::make_shared<Bundle>("package", Archive::OpenFolder(folder));
}

Assets::HomeScope::HomeScope(Bundle* home) : _outer(std::exchange(opened->home, home)) {}

Assets::HomeScope::~HomeScope() { opened->home = _outer; }

Bundle& Assets::Package() { return *opened->package; }

std::shared_ptr<void> Assets::Find(std::string_view name, const AssetType& type, Bundle* home) {
    if (!home) home = opened->home;
    // The name alone decides which bundle answers: a damaged asset here gives null and does not
    // fall through to the next bundle.
    if (home && home->Contains(name, type.extensions)) return home->Load(name, type);
    for (const std::weak_ptr<Bundle>& zip : opened->zips) {
        const std::shared_ptr<Bundle> bundle = zip.lock();
        if (bundle && bundle->Contains(name, type.extensions)) return bundle->Load(name, type);
    }
    return Package().Load(name, type);
}

}  // namespace vosk
