#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/Asset.h"

namespace vosk {

class Archive;

/// An open set of assets: a downloaded zip, or the package folder. Names are matched in any letter case, with or
/// without their extension. A zip stays open, and visible to `Assets::Find`, until it is unloaded or let go.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    /// These log an error that names the bundle and answer nothing when the data is no sound zip.
    static std::shared_ptr<Bundle> Open(std::string name, std::vector<uint8_t> zip);
    static std::shared_ptr<Bundle> OpenFile(const std::filesystem::path& path);
    static std::shared_ptr<Bundle> Open(std::string name, std::unique_ptr<Archive> archive);

    Bundle(std::string name, std::unique_ptr<Archive> archive);
    ~Bundle();

    const std::string& Name() const { return _name; }
    std::vector<std::string> EntryNames() const;

    /// The asset, loaded once and then shared. Nothing when there is none of that type, or when it is damaged.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(Load(name, AssetType::Of<T>()));
    }
    std::shared_ptr<void> Load(std::string_view name, const AssetType& type);

    /// `extensions` is a list like ".png .jpg".
    bool Contains(std::string_view name, std::string_view extensions) const {
        return Locate(name, extensions).has_value();
    }

    /// Closes the bundle. Assets that are in use live on until their last user lets go.
    void Unload();

private:
    std::optional<size_t> Locate(std::string_view name, std::string_view extensions) const;

    std::string _name;
    std::unique_ptr<Archive> _archive;
    std::unordered_map<std::string, size_t> _index;
    std::map<std::pair<size_t, const AssetType*>, std::shared_ptr<void>> _loaded;
};

/// Everything that is open in this run.
class Assets {
public:
    /// Names the folder of files shipped with the client. Until then the package is empty.
    static void SetPackageFolder(const std::filesystem::path& folder);
    /// Its asset names are paths below the folder: "Sounds/ClickSound".
    static Bundle& Package();

    /// Looks in `home`, then in the other open bundles from the newest on, then in the package. While a template is
    /// built, its bundle is the default home; a scene's bundle is the newest when the scene loads.
    /// A name with a folder is a package path; a bare one is also found in any folder of the package.
    template <class T>
    static std::shared_ptr<T> Find(std::string_view name, Bundle* home = nullptr) {
        return std::static_pointer_cast<T>(Find(name, AssetType::Of<T>(), home));
    }
    static std::shared_ptr<void> Find(std::string_view name, const AssetType& type, Bundle* home);

    /// Makes a bundle the default home while it lives.
    class HomeScope {
    public:
        explicit HomeScope(Bundle* home);
        ~HomeScope();

    private:
        Bundle* _outer;
    };
};

/// Lets a component's field hold an asset that the layout names.
template <class T>
    requires requires { T::kAssetExtensions; }
void ParseValue(std::string_view name, std::shared_ptr<T>& asset) {
    asset = Assets::Find<T>(name);
    if (!asset) throw std::invalid_argument("there is no usable asset " + std::string(name));
}

}  // namespace vosk
