// The download at start-up: the bundle table, the size prompt, then one bundle after the other.

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleDownload.h"
#include "foundation/app/PlatformHelper.h"
#include "foundation/config/LoadCDNConfigJSON.h"
#include "foundation/resources/BundleTable.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "foundation/tables/XmlDataTable.h"
#include "platform/Settings.h"

namespace vosk {

namespace {

constexpr const char* kSetVersionSetting = "BundleVersion";

const BundleProperty& Header() { return BundleTable::TableList().front(); }

std::string VersionSetting(const BundleProperty& row) { return "BundleVersion_" + row.BundleFileName; }

bool HasChanged(const BundleProperty& row) { return Settings::GetInt(VersionSetting(row), -1) != row.Version; }

/// The platform's terms view lies over every box until it has been answered: no box may wait unseen under it.
bool AreTermsAnswered() { return !PlatformSdkManager::Instance || PlatformSdkManager::Instance->IsAceeptTerm; }

/// False unless the bundle holds a table with at least one bundle after its header.
bool ReadBundleTable(Bundle& bundle) {
    const auto text = bundle.Load<TextAsset>("AndroidBundleTable");
    return text && XmlDataTable::InitializeTable(text->Text(), "BundleTable") && BundleTable::Count() > 1;
}

}  // namespace

std::string DownloadSizeText(int64_t bytes) {
    const auto size = static_cast<float>(bytes);
    return size * 0x1p-30f >= 1 ? fmt::format("{:.2f}GB", size * 0x1p-30f) : fmt::format("{:.2f}MB", size * 0x1p-20f);
}

void ResourceManager::StartBunddleLoad() {
    if (_bUseBundle) {
        SetBundleAddress(LoadCDNConfigJSON::Instance->GetData()->bundleAosUrl);
        RestartDownloadBundleTable();
    }
    ShowProgress();
}

void ResourceManager::DownloadStart() {
    ShowPrologue();
    StartRoutine(DownloadBundles());
}

Routine ResourceManager::AwaitDownload() {
    do {
        co_await EndOfFrame();
    } while (!_www->IsDone() && Device::IsNetworkReachable());
    if (!_www->GetBundle()) Debug::LogWarning("A download failed: {}", _www->Error());
}

Routine ResourceManager::DownloadBundleTable() {
    // Its prompt and its retry box are asked only after the terms.
    while (!AreTermsAnswered()) co_await EndOfFrame();
    _www = std::make_unique<BundleDownload>(_bundleAddress + "androidbundletable.bundle");
    co_await AwaitDownload();
    const std::shared_ptr<Bundle> bundle = std::exchange(_www, nullptr)->GetBundle();
    HideConnecting();
    if (!bundle || !ReadBundleTable(*bundle)) co_return ShowRetryBox("RestartDownloadBundleTable");

    if (Header().ResourcePath == "ClearCaching") BundleCache::Clear();
    _download.count = BundleTable::Count() - 1;
    if (Settings::GetInt(kSetVersionSetting, -1) == Header().Version) {
        StartRoutine(DownloadBundles());
    } else {
        ShowSizePrompt();
    }
}

void ResourceManager::ShowSizePrompt() {
    _download.needsPatch = true;
    for (const BundleProperty& row : BundleTable::TableList().subspan(1)) {
        if (HasChanged(row)) _download.allSize += row.Size;
    }
    using System = InGameSystemMessageTable;
    AskDownload(System::GetPropertyFromLanguage("PopUp_Guide_DateDownload01"),
                System::GetPropertyFromLanguage("PopUp_Guide_DateDownload02", DownloadSizeText(_download.allSize)),
                System::GetPropertyFromLanguage("PopUp_Guide_DateDownload03"), this, "DownloadStart",
                System::GetPropertyFromLanguage("MessageBox_OK"), PlatformHelper::Instance, "ApplicationQuit",
                System::GetPropertyFromLanguage("MessageBox_Cancel"));
}

// The next bundle starts in the frame that finished the last: nothing waits on the frame between.
Routine ResourceManager::DownloadBundles() {
    for (;; ++_download.finished) {
        const BundleProperty& row = BundleTable::TableList()[_download.finished + 1];
        _www = std::make_unique<BundleDownload>(fmt::format("{0}{1}.bundle", _bundleAddress, row.BundleFileName),
                                                row.Version, row.Size);
        co_await AwaitDownload();
        if (!_www->GetBundle()) {
            _www.reset();
            co_return ShowRetryBox("RestartDownloadBundleData");
        }
        Keep(row, _www->GetBundle());
        if (_download.finished + 1 == _download.count) break;
    }
    co_await Seconds(1);
    _www.reset();
    Settings::SetInt(kSetVersionSetting, Header().Version);
    Settings::Save();
    Downloaded();
}

void ResourceManager::Keep(const BundleProperty& row, const std::shared_ptr<Bundle>& bundle) {
    if (HasChanged(row)) {
        Settings::SetInt(VersionSetting(row), row.Version);
        Settings::Save();
        _download.finishedSize += row.Size;
    }
    // A scene's bundle stays in the cache until the scene is loaded.
    if (row.ResourcePath.find("Scene") != std::string::npos) return bundle->Unload();
    AddBundle({bundle, row.ResourcePath});
}

DownloadState ResourceManager::GetDownloadState() const {
    DownloadState state = _download;
    if (_www && state.count > 0) {
        state.isRunning = true;
        state.progress = _www->Progress();
        state.received = _www->BytesReceived();
    }
    return state;
}

}  // namespace vosk
