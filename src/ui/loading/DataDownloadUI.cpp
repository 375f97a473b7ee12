/*
 * Shows how far the start-up download has come, then leads on to the interface scene. With bundles
 * in use, Show only makes the screen active, OnUpdate polls ResourceManager each frame, and the
 * Downloaded hook later calls DownloadComplete. Without bundles, Show hides the connection screen
 * and the book and calls DownloadComplete itself.
 */
#include "ui/loading/DataDownloadUI.h"

#include "foundation/resources/ResourceManager.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "foundation/tables/XmlDataTable.h"
#include "network/ConnectUI.h"
#include "network/Network.h"
#include "ui/loading/DownLoadingBookUI.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Texts.h"

namespace vosk {

namespace {

// Counts the item in progress, not those finished: with 2 of 5 done it shows 3 and 5. Without a
// patch the text has no sizes.
std::string ProgressText(const DownloadState& state) {
    if (!state.needsPatch)
        return InGameSystemMessageTable::GetPropertyFromLanguage("CDNDataLoading", state.finished + 1, state.count);
    const bool hasBegun = state.progress > 0;
    // The sum is capped so that the amount shown never exceeds the total. The factor below turns
    // bytes into units of 1,048,576, so 5,242,880 bytes read 5.0MB.
    const auto bytes = static_cast<float>(std::min(state.finishedSize + state.received, state.allSize));
    return InGameSystemMessageTable::GetPropertyFromLanguage(
        "Main_Guide_DateDownload01", hasBegun ? fmt::format("{:.2f}%", state.progress * 100) : "0%",
        bytes > 0 ? fmt::format("{:.1f}MB", bytes * 0x1p-20f) : "0MB", DownloadSizeText(state.allSize),
        state.finished + 1, state.count);
}

}  // namespace

void DataDownloadUI::Declare(ClassInfo& type) { VOSK_FIELDS(Label_DownloadProgress, Sprite_ProgressBar); }

void DataDownloadUI::Show() {
    if (ResourceManager::Instance->UsesBundles()) return SetActive(true);
    ConnectUI::Instance->Hide();
    DownLoadingBookUI::Instance->Hide();
    DownloadComplete();
}

void DataDownloadUI::OnUpdate() {
    const DownloadState state = ResourceManager::Instance->GetDownloadState();
    Sprite_ProgressBar->SetFillAmount(state.progress);
    // Once the download stops running, the label keeps its last text, while the bar still follows
    // the progress.
    if (state.isRunning) Label_DownloadProgress->SetText(ProgressText(state));
}

void DataDownloadUI::DownloadComplete() {
    SetEnabled(false);
    Debug::Log("XML Load Start");
    // The tables are read before the texts are announced as changed and before the interface scene
    // is started, as both may draw on them.
    XmlDataTable::LoadTableFromPC();
    Debug::Log("XML Load End");
    Texts::NotifyChanged();
    Network::Instance->StartLoadUIScene();
}

}  // namespace vosk
