/*
 * Loads assets by path from the open bundles or the package, remembers each answer, and opens the
 * bundle that a scene needs. Retrieve looks in m_resourceMap first and asks a source only for an
 * unknown key. LoadFromBundles depends on the order of _bundleList. The scene routine shares _www
 * with the start-up download, so the two must not run at once.
 */
#include "foundation/resources/ResourceManager.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleDownload.h"
#include "foundation/resources/BundleTable.h"

namespace vosk {

DCBundle::DCBundle(std::shared_ptr<Bundle> bundle, std::string_view resourcePath)
    : _bundle(std::move(bundle)), _path(AssetKey(resourcePath)) {}

// Defined here because the header only forward-declares BundleDownload, which the unique_ptr must
// be able to delete.
ResourceManager::ResourceManager() = default;
ResourceManager::~ResourceManager() = default;

void ResourceManager::Declare(ClassInfo& type) {
    VOSK_FIELDS(_bUseBundle);
    // The buttons of the prompts call these by name, so a rename must also reach the strings
    // passed to them.
    VOSK_METHODS(DownloadStart, RestartDownloadBundleTable, RestartDownloadBundleData, RestartDownloadScene);
}

void ResourceManager::OnCreate() { Object().KeepAcrossScenes(); }

void ResourceManager::OnDestroy() {
    ClearRes();
    _www.reset();
    _bundleList.clear();
    _uiSceneBundle.reset();
    sceneBundleUnload();
}

std::shared_ptr<void> ResourceManager::Retrieve(std::string_view path, const AssetType& type, Source source) {
    std::string key = AssetKey(path);
    if (const auto known = m_resourceMap.find(key); known != m_resourceMap.end()) {
        // A path remembered for one type answers null for another. A remembered null is not looked
        // up again until ReleaseObject or ClearRes.
        return known->second.type == &type ? known->second.asset : nullptr;
    }
    auto asset = source == Source::kPackage ? Assets::Package().Load(key, type) : LoadFromBundles(key, type);
    if (!asset) Debug::Log("There isn't resource of named \"{0}\".", key);
    m_resourceMap.emplace(std::move(key), Answer{asset, &type});
    return asset;
}

std::shared_ptr<void> ResourceManager::LoadFromBundles(const std::string& key, const AssetType& type) const {
    if (!_bUseBundle) return nullptr;
    for (const DCBundle& bundle : _bundleList) {
        if (key.find(bundle._path) == std::string::npos) continue;
        // For "bundledata/character/prefab/knight" the bundle is asked for "knight"; a key without
        // a slash is passed whole, since npos + 1 is 0.
        auto asset = bundle._bundle->Load(key.substr(key.rfind('/') + 1), type);
        if (!asset) Debug::Log("Bundle Data Not Found \"{0}\".", key);
        return asset;
    }
    return nullptr;
}

std::unique_ptr<BundleDownload> ResourceManager::FetchScene(std::string_view sceneName) const {
    const BundleProperty* row = BundleTable::First(
        [&](const BundleProperty& bundle) { return AssetKey(bundle.BundleFileName) == AssetKey(sceneName); });
    if (!row) return nullptr;
    return std::make_unique<BundleDownload>(fmt::format("{0}{1}.bundle", _bundleAddress, row->BundleFileName),
                                            row->Version, row->Size);
}

Routine ResourceManager::LoadBundleScene(std::string sceneName, bool isUIScene) {
    if (!_bUseBundle) {
        co_await NextFrame();
        co_return;
    }
    std::shared_ptr<Bundle> bundle;
    while (!bundle) {
        _www = FetchScene(sceneName);
        while (_www && !_www->IsDone()) co_await NextFrame();
        // The table has no row for this scene, so nothing is opened and a bundle held from before
        // stays.
        if (!_www) co_return;
        bundle = _www->GetBundle();
        if (!bundle) {
            Debug::LogWarning("The bundle of {} could not be fetched: {}", sceneName, _www->Error());
            // Raised before the box is shown, so that an answer, which clears it, can't be
            // overwritten. The wait then ends and the loop fetches again.
            _sceneDownloadFailed = true;
            ShowRetryBox("RestartDownloadScene");
            co_await Until([self = Ref(this)] { return !self->_sceneDownloadFailed; });
        }
    }
    (isUIScene ? _uiSceneBundle : sceneBundle) = std::move(bundle);
    _www.reset();
    co_await NextFrame();
}

void ResourceManager::sceneBundleUnload() {
    if (sceneBundle) sceneBundle->Unload();
    sceneBundle.reset();
}

void ResourceManager::ShowRetryBox(const std::string& method) { AskRetry("CDNDownloadRestart", this, method); }

}  // namespace vosk
