/*
 * Runs the title screen from sign-in to the login request, along with the server list and the
 * search for characters across servers. Two numbers track the server: _selectServerNumber is the
 * choice in the list panel, and _lastLoginServer is the one a tap logs in to; the connect button
 * copies the first to the second. Login and search both use the one network connection, so they
 * run under one routine name and starting either stops the other. Search results are kept until
 * the screen is shown again or the sign-in panel closes.
 */
#include "ui/frontend/ServerSelectUI.h"

#include "foundation/app/PlatformHelper.h"
#include "foundation/config/LoadCDNConfigJSON.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "foundation/tables/Language.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "platform/Application.h"
#include "platform/BuildSettings.h"
#include "platform/Settings.h"
#include "ui/frontend/CharacterSearchUI.h"
#include "ui/frontend/ServerListSlotUI.h"
#include "ui/notices/WaitUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "widgets/Tween.h"
#include "wire/ConnectionMessages.h"

namespace vosk {

namespace {

constexpr const char* kLastServerSetting = "LastLoginServer";
// Shared by LogIn and SearchCharacters. Separate names would let both drive the connection at
// once.
constexpr std::string_view kConnectRoutine = "Connect";
// The first indexes Toggle_ServerList, the second Sprite_AgeGuideArray.
constexpr size_t kRecommendedTab = 0, kChineseAgeNote = 1;

const LoadCDNConfigJSON& Configuration() { return *LoadCDNConfigJSON::Instance; }

// A stored 3 is returned as it is, while a stored 0 or -1 gives the configuration's final server
// number. With nothing stored, a build that is not live starts from server 1.
int StoredServer() {
    const int fallback = BuildSettings::Current().live ? Configuration().GetLastRealServerNumber() : 1;
    const int stored = Settings::GetInt(kLastServerSetting, fallback);
    return stored > 0 ? stored : Configuration().GetRealServerFinalNumber();
}

}  // namespace

void ServerSelectUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_SelectLoginType, Obj_Facebook, Obj_ServerList, StaticLabel_TabScreen, _languageselectui,
                Label_ServerVersion, Label_BtnSelectServerName, Label_LastLoginServerName, Sprite_Social,
                Widget_AgeGuide, Sprite_AgeGuideArray, Toggle_ServerList, Table_ServerList, Res_ServerListSlotUI,
                _characterSearchUI);
    VOSK_METHODS(OnBGClick, ShowSelectLoginType, OnSelectLoginTypeClose, OnClick_Provider, OnCloseClick,
                 OnClick_Btn_LanguageSelect, OnClick_Btn_LanguageSelectClose, OnClick_Btn_ServerChange,
                 OnTabChange_ServerChange, OnClick_Btn_ServerConnect, OnClick_Btn_ServerListClose,
                 OnClick_Btn_CharacterSearch);
}

void ServerSelectUI::OnCreate() {
    Hide();
    Obj_Facebook->SetActive(BuildSettings::Current().store != BuildSettings::Store::kHuawei);
    _serverList.Bind(Res_ServerListSlotUI, *Table_ServerList);
    VOSK_HANDLE(S2C_Connect_LoginServer_SearchCharacter);
}

// The routine is stopped before the network step changes, so that a login or search in progress
// does not resume on a connection closed beneath it.
void ServerSelectUI::Show() {
    _serverCharacterInfo.reset();
    StopRoutine(kConnectRoutine);
    SetVersionText(PlatformHelper::Instance->GetVersion());
    Network::Instance->ChangeStep(Network::ServerStep::eCDNDownLoadComplete);
    SetActive(true);
    _lastLoginServer = StoredServer();
    SetLastLoginServer();
    // Only the note at index 1 can be active, and only when Chinese is chosen; the others are
    // switched off.
    for (size_t i = 0; i < Sprite_AgeGuideArray.size(); ++i)
        Sprite_AgeGuideArray[i]->SetActive(i == kChineseAgeNote && IsChineseChosen());
    Widget_AgeGuide->Play();
    PlatformSdkManager::Instance->CheckLaunchingStatus();
}

void ServerSelectUI::SetVersionText(std::string_view version) {
    Label_ServerVersion->SetText(fmt::format("App:{0}", version));
}

const LoginServerInfo* ServerSelectUI::GetConnectServerInfo() const {
    return LoadCDNConfigJSON::Instance ? Configuration().GetLoginServerInfo(_lastLoginServer) : nullptr;
}

// Replaces a server that is unknown or does not suit this version with the first usable one. If 7
// has gone and 2 is the first in use, both numbers become 2 and the button shows its name. With no
// usable server the number stays as it was.
void ServerSelectUI::SetLastLoginServer() {
    const LoginServerInfo* server = GetConnectServerInfo();
    if (!server || !LoadCDNConfigJSON::SuitsVersion(*server)) server = Configuration().GetFirstUseServerInfo();
    if (server) {
        Label_BtnSelectServerName->SetText(server->ServerName());
        _lastLoginServer = server->serverNumber;
    }
    _selectServerNumber = _lastLoginServer;
}

void ServerSelectUI::ShowSelectLoginType() {
    Obj_SelectLoginType->SetActive(true);
    StaticLabel_TabScreen->SetActive(false);
}

void ServerSelectUI::OnSelectLoginTypeClose() {
    Obj_SelectLoginType->SetActive(false);
    StaticLabel_TabScreen->SetActive(true);
    // The account may have changed in the panel, so results found for the earlier one are dropped.
    _serverCharacterInfo.reset();
    Settings::SetInt("LoginType", _loginType);
    Settings::Save();
}

void ServerSelectUI::OnClick_Provider(int loginType) {
    PlatformSdkManager::Instance->LoginCheck(static_cast<LoginTypeEnum>(loginType));
}

// The id and token are taken before the early returns. An account whose first provider is absent
// or not in kLoginProviders therefore still updates them, but keeps the previous login type and
// icon.
void ServerSelectUI::SetLoginInfo(const PlatformSdk::Account& account) {
    _tempID = account.userId;
    _token = account.accessToken;
    if (account.providers.empty()) return;
    const auto provider = std::ranges::find(kLoginProviders, account.providers.front(), &LoginProvider::name);
    if (provider == std::end(kLoginProviders)) return;
    _loginType = provider->type;
    Sprite_Social->SetSpriteName(provider->icon);
}

void ServerSelectUI::OnBGClick() {
    if (_loginType == kLoginType_None) return ShowSelectLoginType();
    const LoginServerInfo* server = GetConnectServerInfo();
    if (!server) return;
    if (!server->isUse) return Toast("Msg_Server_Check");
    // Saved before the attempt, so the server is remembered even if the connection fails.
    Settings::SetInt(kLastServerSetting, _lastLoginServer);
    Settings::Save();
    StopRoutine(kConnectRoutine);
    StartRoutine(LogIn(), kConnectRoutine);
}

Routine ServerSelectUI::LogIn() {
    Network::Instance->ConnectLoginServer();
    WaitUI::Show();
    while (Network::Instance->IsConnecting()) co_await EndOfFrame();
    // After a failed attempt the network layer shows its box.
    if (Network::Instance->_step == Network::ServerStep::eLoginServerConnect) Send_C2S_Connect_LoginServer();
}

void ServerSelectUI::Send_C2S_Connect_LoginServer() {
    Network::Request(PacketHelper::C2S_Connect_LoginServer_Send, kProtocolVersion, _tempID, _token, Device::UniqueId(),
                     _loginType);
}

void ServerSelectUI::OnCloseClick() {
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .text = InGameSystemMessageTable::GetPropertyFromLanguage("ExitGameQuestion"),
                                        .confirmText = InGameSystemMessageTable::GetPropertyFromLanguage("Exit"),
                                        .confirm = Application::Quit});
}

void ServerSelectUI::OnClick_Btn_ServerChange() {
    Obj_ServerList->SetActive(true);
    // The rows are rebuilt at each opening, so they follow the current configuration and
    // selection.
    OnTabChange_ServerChange();
    if (const LoginServerInfo* server = Configuration().GetLoginServerInfo(_selectServerNumber))
        SetChangeServerNumber(*server);
}

void ServerSelectUI::OnTabChange_ServerChange() {
    const bool onlyRecommended = Toggle_ServerList.at(kRecommendedTab)->Value();
    _serverList.Clear();
    for (const LoginServerInfo& server : Configuration().ServerList()) {
        // Both tabs leave out unlisted servers; the recommended tab also drops those without the
        // recommendation flag.
        if (!LoadCDNConfigJSON::IsListed(server) || (onlyRecommended && !server.isRecommendation)) continue;
        _serverList.Add().SetSlot(server, server.serverNumber == _selectServerNumber);
    }
}

// Changes only the panel's choice. Closing the panel without connecting leaves the server that a
// tap logs in to untouched.
void ServerSelectUI::SetChangeServerNumber(const LoginServerInfo& server) {
    _selectServerNumber = server.serverNumber;
    Label_LastLoginServerName->SetText(server.ServerName());
}

void ServerSelectUI::OnClick_Btn_ServerConnect() {
    const LoginServerInfo* server = Configuration().GetLoginServerInfo(_selectServerNumber);
    if (!server) return PopupMessageNormal::Instance->Show({.text = GetText("Msg_SelectServer")});
    if (!server->isUse) return Toast("Msg_Server_Check");
    _lastLoginServer = server->serverNumber;
    // Updates the name on the title screen's button, and may put another server in place of one
    // that does not suit this version. The checks and the login in OnBGClick then use the result.
    SetLastLoginServer();
    OnBGClick();
    OnClick_Btn_ServerListClose();
}

// Takes the same path as the connect button, so a server under maintenance is refused here too.
void ServerSelectUI::ConnectCharacterToServer(const LoginServerInfo& server) {
    _selectServerNumber = server.serverNumber;
    OnClick_Btn_ServerConnect();
}

void ServerSelectUI::OnClick_Btn_CharacterSearch() {
    if (_loginType == kLoginType_None) return ShowSelectLoginType();
    // A second request in the same visit shows the kept results without contacting the servers
    // again.
    if (_serverCharacterInfo) return _characterSearchUI->Show(*_serverCharacterInfo);
    StopRoutine(kConnectRoutine);
    StartRoutine(SearchCharacters(), kConnectRoutine);
}

Routine ServerSelectUI::SearchCharacters() {
    // An empty but present list marks the search as valid. If the sign-in panel closes meanwhile,
    // the list is reset, later replies are not recorded and no result window opens.
    _serverCharacterInfo.emplace();
    // A copy, since a newer configuration may arrive meanwhile.
    const std::vector<LoginServerInfo> servers = Configuration().ServerList();
    // Servers are asked one after another, since they share one connection and one
    // _currentServerInfo.
    for (const LoginServerInfo& server : servers) {
        if (server.isUse && LoadCDNConfigJSON::IsListed(server)) co_await AskServer(server);
    }
    WaitUI::Hide();
    if (_serverCharacterInfo) _characterSearchUI->Show(*_serverCharacterInfo);
}

/// A server that cannot be reached, or that hangs up, is passed over.
Routine ServerSelectUI::AskServer(LoginServerInfo server) {
    Network& network = *Network::Instance;
    // The reply lists characters without naming their server, so the handler takes the server from
    // here.
    _currentServerInfo = server;
    WaitUI::Show();
    network.ConnectLoginServerInfo(server);
    while (network.IsConnecting()) co_await EndOfFrame();
    if (!network._bConnect) co_return;
    Network::Request(PacketHelper::C2S_Connect_LoginServer_SearchCharacter_Send, _tempID, _token, _loginType);
    while (network.ConnectSearchCharacter && network._bConnect) co_await NextFrame();
    // The reply handler clears this flag, but after a hang-up no reply has done so.
    network.ConnectSearchCharacter = false;
    PacketManager::Instance->ClearWaitPacket();
}

void ServerSelectUI::Recv_S2C_Connect_LoginServer_SearchCharacter(std::vector<LightUserCharacterInfo> characters) {
    // Servers that answer 2, 0 and 1 characters yield two entries. The flag below is cleared even
    // for an empty answer, because AskServer waits on it.
    if (_serverCharacterInfo && !characters.empty())
        _serverCharacterInfo->push_back({_currentServerInfo, std::move(characters)});
    Network::Instance->ConnectSearchCharacter = false;
}

}  // namespace vosk
