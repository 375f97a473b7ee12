/*
 * Sends logins by provider or as a guest, shows download progress and cancels an account
 * withdrawal. SendLogin keeps the id it used, and the cancellation reuses that id. ReallyShow and
 * ShowDownloadLoginUI switch between the login panel and the download panel, and progress is
 * polled only while the latter is active.
 */
#include "ui/frontend/LoginMainUI.h"

#include "foundation/app/PlatformHelper.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "foundation/tables/XmlDataTable.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/loading/DownLoadingBookUI.h"
#include "ui/notices/WaitUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "wire/ConnectionMessages.h"

namespace vosk {

namespace {

// With two of five files finished, a patch shows "0%(2/5)" until the third makes progress, then
// "50.0%(3/5)" at 0.5. The count rises by one there because it names the file under way, not the
// finished ones.
std::string ProgressText(const DownloadState& state) {
    if (!state.needsPatch)
        return InGameSystemMessageTable::GetPropertyFromLanguage("CDNDataLoading", state.finished + 1, state.count);
    if (state.progress <= 0) return fmt::format("0%({0}/{1})", state.finished, state.count);
    return fmt::format("{0:.1f}%({1}/{2})", state.progress * 100, state.finished + 1, state.count);
}

}  // namespace

void LoginMainUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_googleLoginButton, _facebookLoginButton, _loginObj, _cdnDownloadObj, _progressLabel, _progressBar);
    VOSK_METHODS(OnGuestLoginButtonClick, OnGoogleLoginButtonClick, OnFacebookLoginButtonClick, ExitGame);
}

void LoginMainUI::OnCreate() {
    VOSK_HANDLE(S2C_UnregistCancel);
    SetActive(false);
}

void LoginMainUI::OnUpdate() {
    if (!_cdnDownloadObj->IsActive()) return;
    const DownloadState state = ResourceManager::Instance->GetDownloadState();
    _progressBar->SetValue(state.progress);
    // The bar follows the state every frame, but the label keeps its last text once the download
    // stops running.
    if (state.isRunning) _progressLabel->SetText(ProgressText(state));
}

void LoginMainUI::Send_UnregistCancel() {
    // Unless this screen made the login, the title screen did.
    Network::Request(PacketHelper::C2S_UnregistCancel_Send,
                     tempID.empty() ? ServerSelectUI::Instance->TempID() : tempID);
}

void LoginMainUI::Recv_S2C_UnregistCancel() {
    WaitUI::Hide();
    // The application quits only when the player confirms the message, so the result can be read
    // first.
    PopupMessageNormal::Instance->Show(
        {.text = InGameSystemMessageTable::GetPropertyFromLanguage("UnregistCancelSuccess"),
         .confirm = [this] { ExitGame(); }});
}

void LoginMainUI::ExitGame() { PlatformHelper::Instance->ApplicationQuit(); }

void LoginMainUI::SendLogin(const std::string& id, const std::string& sign, LoginTypeEnum loginType) {
    // Checked before the id is stored, so an attempt without a connection leaves the earlier id in
    // place for Send_UnregistCancel.
    if (!Network::Instance->_bConnect) return;
    tempID = id;
    Network::Request(PacketHelper::C2S_Connect_LoginServer_Send, kProtocolVersion, id, sign, Device::UniqueId(),
                     loginType);
}

void LoginMainUI::OnGuestLoginButtonClick() {
    // The prefix is part of the account id sent to the server. Changing even one letter of it
    // would give the same device a different guest id.
    SendLogin(fmt::format("Guset_{0}", Device::UniqueId()), "", kLoginType_Guest);
}

// Only blocks further taps. The login itself goes out through SendGoogleLogin, which needs an id
// and a token, and EnableButton makes the button usable again.
void LoginMainUI::OnGoogleLoginButtonClick() { _googleLoginButton->SetEnabled(false); }

void LoginMainUI::OnFacebookLoginButtonClick() { _facebookLoginButton->SetEnabled(false); }

void LoginMainUI::EnableButton() {
    _googleLoginButton->SetEnabled(true);
    _facebookLoginButton->SetEnabled(true);
}

void LoginMainUI::OnBundleTableDownload() {
    XmlDataTable::LoadTableFromPC();
    Network::Instance->ConnectLoginServer();
}

void LoginMainUI::ReallyShow() {
    _loginObj->SetActive(true);
    _cdnDownloadObj->SetActive(false);
}

void LoginMainUI::ShowDownloadLoginUI() {
    // A repeated call while the panel is up changes nothing, so the book is not opened a second
    // time.
    if (_cdnDownloadObj->IsActive()) return;
    _loginObj->SetActive(false);
    _cdnDownloadObj->SetActive(true);
    // The book accompanies a patch download only; loading data that is already present shows just
    // the progress panel.
    if (DownLoadingBookUI::Instance && ResourceManager::Instance->GetDownloadState().needsPatch)
        DownLoadingBookUI::Instance->Show();
}

}  // namespace vosk
