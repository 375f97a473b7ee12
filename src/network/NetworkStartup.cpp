// From the first frame to server selection.

#include "engine/scene/Scenes.h"
#include "foundation/app/PlatformHelper.h"
#include "foundation/config/LoadCDNConfigJSON.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/tables/XmlDataTable.h"
#include "network/ConnectionReport.h"
#include "network/Network.h"
#include "platform/BuildSettings.h"
#include "widgets/Texts.h"

namespace vosk {

namespace {

constexpr double kConfigurationSeconds = 20;
constexpr const char* kInterfaceScene = "UIScene";

// A table whose text asset is not in the package is skipped without an error, and the other is
// still initialised. The change notice comes last, so that whoever reads texts on it finds both
// tables already in.
void LoadPackagedTables() {
    for (const std::string name : {"InGameSystemMessageTable", "PrologueTable"}) {
        const auto text = ResourceManager::Instance->RetrieveObjectInPackage<TextAsset>("XMLInPackage/" + name);
        if (text) XmlDataTable::InitializeTable(text->Text(), name);
    }
    XmlDataTable::FolderPathSettingOnChangeTime();
    Texts::NotifyChanged();
}

// The empty check matters: a build that names no developer device must not match a device whose
// own ID comes back empty.
bool IsDeveloperDevice() {
    const std::string& id = BuildSettings::Current().developerDeviceId;
    return !id.empty() && id == Device::UniqueId();
}

const std::string& MaintenanceText(const CDNConfig& config) {
    const auto language = static_cast<SystemLanguage>(PlatformHelper::GetGameLanguage());
    if (language == SystemLanguage::Japanese) return config.emergencytext_jp;
    return language == SystemLanguage::Korean ? config.emergencytext : config.emergencytext_en;
}

}  // namespace

// Runs the stages strictly in order, since each relies on the one before. It ends in one of four
// ways: no configuration, maintenance, a required update, or the start of the bundle load. The
// step moves on to `eCDNDownLoad` in the last case alone.
Routine Network::StartUp() {
    while (!PlatformHelper::Instance || !PlatformHelper::Instance->startCheck()) co_await EndOfFrame();
    LoadPackagedTables();
    while (!PlatformSdkManager::Instance || !PlatformSdkManager::Instance->isInitialized) co_await EndOfFrame();
    PlatformSdkManager::Instance->SampleShowTermsView();
    // The terms view covers whatever follows until it is accepted.
    if (!PlatformSdkManager::Instance->IsAceeptTerm) co_await EndOfFrame();
    co_await AwaitNetwork();

    Report(ConnectionOutcome::kAttemptStarted);
    // The clock starts after the network wait, so time spent offline does not use up the 20 s. The
    // limit is checked before each 0.1 s pause, so the routine gives up at the first look past 20
    // s.
    for (const double start = Time::RealNow(); !LoadCDNConfigJSON::Instance->IsLoaded();) {
        if (Time::RealNow() - start > kConfigurationSeconds) co_return Report(ConnectionOutcome::kNoConfiguration);
        co_await RealSeconds(0.1);
    }

    const CDNConfig& config = *LoadCDNConfigJSON::Instance->GetData();
    // A developer device passes the maintenance gate but not the update check: with `serveruse` at
    // 0 it still goes on to the next branch.
    if (config.serveruse == 0 && !IsDeveloperDevice()) {
        Report({.outcome = ConnectionOutcome::kMaintenance, .text = MaintenanceText(config)});
    } else if (PlatformHelper::Instance->UpdateCheck()) {
        Report({.outcome = ConnectionOutcome::kUpdateRequired, .text = config.updateText});
    } else {
        _step = ServerStep::eCDNDownLoad;
        ResourceManager::Instance->StartBunddleLoad();
    }
}

// With a network at the first look it returns without a report. Otherwise `kNoNetwork` is reported
// again every second, and `kNetworkBack` once at the end.
Routine Network::AwaitNetwork() {
    if (Device::IsNetworkReachable()) co_return;
    do {
        Report(ConnectionOutcome::kNoNetwork);
        co_await RealSeconds(1);
    } while (!Device::IsNetworkReachable());
    Report(ConnectionOutcome::kNetworkBack);
    // The first attempt was made without a network.
    if (!LoadCDNConfigJSON::Instance->IsLoaded()) LoadCDNConfigJSON::Instance->CDNLoad();
}

void Network::StartLoadUIScene() {
    // `exchange` sets the flag and yields its old value, so a second call while the flag is set
    // starts no second load.
    if (!std::exchange(IsLoadUISceneStart, true)) StartRoutine(LoadUIScene());
}

Routine Network::LoadUIScene() {
    co_await NextFixedStep();
    co_await EndOfFrame();
    Report(ConnectionOutcome::kInterfaceLoading);
    co_await ResourceManager::Instance->LoadBundleScene(kInterfaceScene, true);
    _asyncOperation = Scenes::Load(kInterfaceScene);
    while (!_asyncOperation->isDone) co_await NextFixedStep();

    // The bundle is released and `kInterfaceLoaded` reported before the result is looked at, so
    // both also happen after a failed load.
    ResourceManager::Instance->sceneBundleUnload();
    Report(ConnectionOutcome::kInterfaceLoaded);
    // Clears the member and reads the result in one go; the temporary keeps the operation alive
    // until `hasFailed` has been read. After a failure `IsUISceneLoaded` stays as it was and
    // server selection is not announced.
    if (std::exchange(_asyncOperation, nullptr)->hasFailed) co_return Report(ConnectionOutcome::kInterfaceFailed);
    IsUISceneLoaded = true;
    co_await NextFixedStep();
    co_await EndOfFrame();
    Report(ConnectionOutcome::kReadyForServerSelection);
}

}  // namespace vosk
