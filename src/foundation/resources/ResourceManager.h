#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "foundation/util/Hook.h"

namespace vosk {

class BundleDownload;
struct BundleProperty;

/// How far the download at start-up has come.
struct DownloadState {
    /// The versions differed, and the player was asked.
    bool needsPatch = false;
    /// How many bundles there are, and how many came before the present one.
    int count = 0, finished = 0;
    /// The bytes of the bundles that changed: all of them, and those that are done.
    int64_t allSize = 0, finishedSize = 0;

    // Of the present bundle.
    bool isRunning = false;
    float progress = 0;
    int64_t received = 0;
};

/// "700.00MB" or "1.50GB".
std::string DownloadSizeText(int64_t bytes);

/// An open bundle, and the asset paths that it serves.
struct DCBundle {
    DCBundle(std::shared_ptr<Bundle> bundle, std::string_view resourcePath);

    std::shared_ptr<Bundle> _bundle;
    /// In lower case.
    std::string _path;
};

/// Answers asset paths, in any letter case, from the downloaded bundles or from the package. Every answer is
/// remembered for the rest of the run, also "not found".
class ResourceManager : public Component {
    VOSK_COMPONENT(ResourceManager, Component)

public:
    static inline Ref<ResourceManager> Instance;

    static std::string CharacterPath() { return "BundleData/Character/Prefab/"; }
    static std::string MonsterPath() { return CharacterPath(); }
    static std::string NPCPath() { return CharacterPath(); }
    static std::string DropItemPath() { return "BundleData/DropItem/Prefab/"; }
    static std::string CharacterPartsPath() { return "BundleData/Character/Parts/"; }
    static std::string CharacterWeaponPath() { return CharacterPartsPath(); }
    static std::string MagicDollPath() { return "BundleData/MagicDoll/Prefab/"; }

    ResourceManager();
    ~ResourceManager() override;

    void OnCreate() override;
    void OnDestroy() override;

    /// Fetches the bundle table, asks before a download that changes anything, and then opens every bundle.
    void StartBunddleLoad();
    bool UsesBundles() const { return _bUseBundle; }
    DownloadState GetDownloadState() const;
    // What the player sees of the download, declared by its screens.
    /// The progress, once the download is started; it reads `GetDownloadState`.
    static inline Hook<void()> ShowProgress;
    /// The prologue, while the changed bundles come in.
    static inline Hook<void()> ShowPrologue;
    /// Every bundle is there.
    static inline Hook<void()> Downloaded;
    /// The bundle table has come or failed: the connecting overlay goes.
    static inline Hook<void()> HideConnecting;
    // What the player is asked, declared by the start-up box; each button calls the named method of its component.
    using Text = const std::string&;
    /// The message of `key` with OK alone; nothing while there is no box.
    static inline Hook<void(std::string_view key, Component* target, Text method)> AskRetry;
    static inline Hook<void(Text line1, Text line2, Text line3, Component* target, Text method, Text okText,
                            Component* cancelTarget, Text cancelMethod, Text cancelText)>
        AskDownload;

    /// Asks the first open bundle whose path occurs in `path`, and only that one, for the part after the last "/".
    template <class T>
    std::shared_ptr<T> RetrieveObject(std::string_view path) {
        return std::static_pointer_cast<T>(Retrieve(path, AssetType::Of<T>(), Source::kBundles));
    }

    template <class T>
    std::shared_ptr<T> RetrieveObjectInPackage(std::string_view path) {
        return std::static_pointer_cast<T>(Retrieve(path, AssetType::Of<T>(), Source::kPackage));
    }

    void ReleaseObject(std::string_view path) { m_resourceMap.erase(AssetKey(path)); }
    /// Answers are remembered under their paths in lower case.
    bool IsContainsKey(const std::string& path) const { return m_resourceMap.contains(path); }
    void ClearRes() { m_resourceMap.clear(); }

    /// Opens the bundle of a scene, so that the scene can then be loaded by name. That of the interface scene stays
    /// open for the whole run. After a failed download it waits for `RestartDownloadScene`.
    Routine LoadBundleScene(std::string sceneName, bool isUIScene);
    /// Starts fetching a scene's bundle for a caller that keeps it itself. Null when the bundle table has none.
    std::unique_ptr<BundleDownload> FetchScene(std::string_view sceneName) const;
    void RestartDownloadScene() { _sceneDownloadFailed = false; }
    void sceneBundleUnload();

    /// Where bundles are fetched from, with its closing "/".
    void SetBundleAddress(std::string address) { _bundleAddress = std::move(address); }
    /// Bundles are asked in the order they were added.
    void AddBundle(DCBundle bundle) { _bundleList.push_back(std::move(bundle)); }

private:
    enum class Source { kBundles, kPackage };

    struct Answer {
        std::shared_ptr<void> asset;
        const AssetType* type;
    };

    std::shared_ptr<void> Retrieve(std::string_view path, const AssetType& type, Source source);
    std::shared_ptr<void> LoadFromBundles(const std::string& key, const AssetType& type) const;
    /// The box whose button calls the named method of this component.
    void ShowRetryBox(const std::string& method);

    // For the buttons of the size prompt and of the retry box.
    void DownloadStart();
    void RestartDownloadBundleTable() { StartRoutine(DownloadBundleTable()); }
    void RestartDownloadBundleData() { StartRoutine(DownloadBundles()); }

    Routine DownloadBundleTable();
    /// From the first bundle that is not done.
    Routine DownloadBundles();
    /// Ends with `_www`, or when the network is gone.
    Routine AwaitDownload();
    void ShowSizePrompt();
    void Keep(const BundleProperty& row, const std::shared_ptr<Bundle>& bundle);

    bool _bUseBundle = true;
    DownloadState _download;
    std::string _bundleAddress;
    std::vector<DCBundle> _bundleList;
    std::unordered_map<std::string, Answer> m_resourceMap;

    /// The one running download.
    std::unique_ptr<BundleDownload> _www;
    bool _sceneDownloadFailed = false;
    std::shared_ptr<Bundle> sceneBundle;
    std::shared_ptr<Bundle> _uiSceneBundle;
};

}  // namespace vosk
