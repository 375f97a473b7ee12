/*
 * Turns what the connections report into boxes, overlays and screen changes. PresentConnections
 * installs Present and a few small queries in the connection shell, so the network side reaches
 * the interface only through those hooks. Present picks the reaction by outcome and leaves the
 * longer ones to the helpers above it. Reports from before the interface scene go to the start-up
 * message box, later ones to the normal popup. Overlays come in pairs of outcomes, one to show and
 * one to hide, so each start needs its matching end.
 */
#include "ui/frontend/ConnectionPresenter.h"

#include "foundation/app/Main.h"
#include "foundation/app/PlatformHelper.h"
#include "foundation/tables/InGameMessageTable.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "foundation/util/SystemUtil.h"
#include "network/ChatClient.h"
#include "network/ConnectUI.h"
#include "network/ConnectionReport.h"
#include "network/Network.h"
#include "social/chat/ChattingUI.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/frontend/LoginMainUI.h"
#include "ui/frontend/LoginWaitCountUI.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/hud/MainUI.h"
#include "ui/loading/LoadingUI.h"
#include "ui/loading/LoginLoadingUI.h"
#include "ui/notices/WaitUI.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/popups/MessageBoxUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shell/TopInfoUI.h"
#include "ui/shell/WindowStack.h"
#include "wire/ConnectionEnums.h"
#include "wire/ConnectionMessages.h"
#include "wire/SocialMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

std::string SystemText(const char* key) { return InGameSystemMessageTable::GetPropertyFromLanguage(key); }

// Without a `confirm` the box only informs, and no action follows it.
void Popup(const std::string& text, std::function<void()> confirm = {}) {
    PopupMessageNormal::Instance->Show({.text = text, .confirm = std::move(confirm)});
}

void Quit() { Network::Instance->ExitGame(); }

void ShowNewVersion() {
    Popup(SystemText("NewVersionMsg"), [] { Network::Instance->VersionError(); });
}

void HideConnectingOverlay() {
    if (ConnectUI::Instance) ConnectUI::Instance->Hide();
}

// Takes both overlays down before the box appears, since a lost connection may leave either of
// them waiting for an end that no longer comes. `MainUI` must exist.
void ShowRestartBox() {
    WaitUI::Hide();
    HideConnectingOverlay();
    MainUI::Instance->ShowRestartMessageBoxOnlyOkButton();
}

// Each refusal decides what the button does: leave the game, restart the app, update, withdraw the
// account's removal, or nothing further. `blockEndTime` is read only for a blocked account.
void ShowLoginRefusal(LoginServerResult result, int64_t blockEndTime) {
    using enum LoginServerResult;
    switch (result) {
        case eLoginServerConnect_VersionError:
            return ShowNewVersion();
        case eLoginServerConnect_Unregist:
            // The one refusal the player can undo from here: confirming sends the cancellation.
            return Popup(SystemText("eLoginServerConnect_Unregist"),
                         [] { LoginMainUI::Instance->Send_UnregistCancel(); });
        case eLoginServerConnect_Block:
            return Popup(
                InGameSystemMessageTable::GetPropertyFromLanguage(
                    "eLoginServerConnect_Block", SystemUtil::DateTimeString(blockEndTime, "yyyy-MM-dd tt hh:mm")),
                Quit);
        case eLoginServerConnect_CS:
            return Popup(InGameMessageTable::GetText("kCreateCharacter_CanNotCreate_CS"), Quit);
        case eLoginServerConnect_ServerCheck:
            return Popup(InGameMessageTable::GetText("ServerState_Checking"), Quit);
        case eLoginServerConnect_InvalidToken:
            return Popup(InGameMessageTable::GetText("ServerState_SessionOut"),
                         [] { PlatformHelper::Instance->RestartAppForAOS(); });
        // Codes without a case of their own get the general text and no action, so the player
        // stays where they are.
        default:
            return Popup(InGameMessageTable::GetText("kCreateCharacter_InvalidAccess"));
    }
}

void ShowGameServerRefusal(GameServerConnectResult result) {
    using enum GameServerConnectResult;
    // A refusal that reaches a player in the world has closed the connection under it; a box without its own way on
    // would leave the world frozen, so it ends as a lost connection does.
    const bool isInPlay = TopInfoUI::Instance && TopInfoUI::Instance->CurrentStaet() == TopInfoUI::kMainUI;
    // The two exceptions bring their own way on, the version step and quitting. `AlreayLogin`, for
    // example, gives the restart box in the world but a plain popup on character selection.
    if (isInPlay && result != VersionError && result != eGameServerCheck) return ShowRestartBox();
    switch (result) {
        case VersionError:
            return ShowNewVersion();
        case AlreayLogin:
            return Popup("이미 접속중인 아이디 입니다.");
        case eGameServerCheck:
            return Popup("서버 점검중입니다.\n\n잠시 후 다시 접속해주세요.\n\n게임이 종료됩니다.", Quit);
        case eGameServerConnect_InvalidToken:
            return Popup("로그인에 실패했습니다.\n\n잠시 후 다시 접속해주세요.");
        default:
            return Popup(InGameMessageTable::GetText("kCreateCharacter_InvalidAccess"));
    }
}

// The records, `chrSlot` and the ID are in place before the state changes, because the selection
// screen reads the first two when it shows, and creation and entry send the ID.
void ShowLoginAccepted(const ConnectionReport& login) {
    if (CharacterSelectUI* selection = CharacterSelectUI::Instance) {
        selection->ClearCharacterInfoList();
        selection->chrSlot = login.chrSlot;
        for (const LightUserCharacterInfo& character : login.characters) selection->AddCharacterInfo(character);
    }
    ServerSelectUI::Instance->SetTempID(login.id);
    if (TopInfoUI::Instance) TopInfoUI::Instance->ChangeState(TopInfoUI::State::kCharacterSelectUI, true);
}

// Signs in to the chat server with the same ID and token as the game server, plus the UID of the
// character in play.
void Introduce() {
    const ServerSelectUI& signIn = *ServerSelectUI::Instance;
    ChatClient::Send(PacketHelper::C2S_Connect_ChattingServer_Send, signIn.TempID(), signIn.Token(),
                     MyCharacterInfo::Instance->GetCharacterUID());
}

// Runs once the chat server has accepted the introduction; the guild channel and the blacklist are
// asked for only then.
void ShowChatIntroduced() {
    ChattingUI::Instance->AddSystemMessage(InGameMessageTable::GetText("kConnect_ChattingServer_Result_Success"));
    MyCharacterInfo::Instance->Send_C2S_Join_GuildChannel();
    ChattingUI::Instance->Send_BlackList();
}

// Before the interface scene exists only the start-up scene's message box can speak.
void ShowStartupBox(const std::string& text, Component* target, const char* method) {
    // The button's method is given by name as text, so the compiler does not notice when `Show`,
    // `ExitGame` or `VersionError` is renamed.
    MessageBoxUI::Instance->PushMessageBox(text, target, method);
}

void Present(const ConnectionReport& report) {
    using enum ConnectionOutcome;
    // There is no default case, which lets compilers that check switches over enums point out an
    // outcome added without a reaction.
    switch (report.outcome) {
        case kAttemptStarted:
            if (ConnectUI::Instance) ConnectUI::Instance->Show();
            return;
        case kAttemptEnded:
            return HideConnectingOverlay();
        case kAwaitingReply:
            return WaitUI::Show();
        case kRepliesArrived:
            return WaitUI::Hide();
        // Differs from `kLostInGame` by also switching the automatic toggle off, if the pad
        // exists.
        case kLost:
            ShowRestartBox();
            if (VirtualPadUI::Instance) VirtualPadUI::Instance->SetAutoToggle(false);
            return;
        case kLostInGame:
            return ShowRestartBox();
        // Shares its text with `kNoNetwork` but uses the normal popup, so it needs the interface
        // scene.
        case kHostUnknown:
            return Popup(SystemText("NetworkNotFound"), [] { Main::Instance->QuitGame(); });
        // Confirming brings the connecting overlay back, so the player sees that the wait goes on.
        // `kNetworkBack` takes the box away without a press.
        case kNoNetwork:
            return ShowStartupBox(SystemText("NetworkNotFound"), ConnectUI::Instance, "Show");
        case kNetworkBack:
            return MessageBoxUI::Instance->Hide();
        case kNoConfiguration:
            return ShowStartupBox(SystemText("NetworkNotFound"), Network::Instance, "ExitGame");
        // Here and for a required update the words come with the report and not from the message
        // table.
        case kMaintenance:
            return ShowStartupBox(report.text, Network::Instance, "ExitGame");
        case kUpdateRequired:
            return ShowStartupBox(report.text, Network::Instance, "VersionError");
        case kInterfaceLoading:
            if (LoginLoadingUI::Instance) LoginLoadingUI::Instance->Show();
            return;
        case kInterfaceLoaded:
            if (LoginLoadingUI::Instance) LoginLoadingUI::Instance->Hide();
            return;
        case kInterfaceFailed:
            return ShowStartupBox(SystemText("InterfaceLoadFailed"), Network::Instance, "ExitGame");
        case kReadyForServerSelection:
            return TopInfoUI::Instance->ChangeState(TopInfoUI::kServerSelectUI, true);
        // Ends the waiting display whatever the answer was; acceptance and refusal are outcomes of
        // their own.
        case kLoginAnswered:
            if (LoginWaitCountUI::Instance) LoginWaitCountUI::Instance->Hide();
            return;
        case kLoginAccepted:
            return ShowLoginAccepted(report);
        case kLoginRefused:
            // `result` is a bare number whose meaning depends on the outcome, so each cast belongs
            // to its own case.
            return ShowLoginRefusal(static_cast<LoginServerResult>(report.result), report.blockEndTime);
        case kGameServerRefused:
            return ShowGameServerRefusal(static_cast<GameServerConnectResult>(report.result));
        case kLoggedInElsewhere:
            Popup(InGameMessageTable::GetText("PopUpMessage_Connect_AnotherDeviceConnect"), Quit);
            // From here on the shell's `isLoggedIn` answers false, even while the box is still
            // open.
            MainUI::Instance->IsLogin = false;
            return;
        case kChatAttemptStarted:
            return MyCharacterInfo::Instance->ResetJoinGuildChannel();
        case kChatConnected:
            return Introduce();
        case kChatIntroduced:
            return ShowChatIntroduced();
    }
}

// Does nothing while there is no world, no player or no movement data, so it can be called at
// moments such as a scene change.
void ReportPosition() {
    const Character* player = WorldManager::Instance ? WorldManager::Instance->_playerCharacter.Get() : nullptr;
    if (!player || !player->_characterMoveInfo) return;
    MyCharacterInfo& own = *MyCharacterInfo::Instance;
    own.Send_C2S_ChatWorld_Move(own._characterInfo._mapNum, player->Object().Position());
}

}  // namespace

void PresentConnections() {
    ConnectionShell& shell = TheConnectionShell();
    shell.present = Present;
    // The hooks look the instances up at each call, so they can be installed before the screens
    // exist. This one still needs `ServerSelectUI` by the time it is asked.
    shell.selectedServer = [] { return ServerSelectUI::Instance->GetConnectServerInfo(); };
    // A screen that does not exist yet counts as not loading, and in the next hook as not logged
    // in.
    shell.isSceneLoading = [] { return LoadingUI::Instance && LoadingUI::Instance->IsLoading(); };
    shell.isLoggedIn = [] { return MainUI::Instance && MainUI::Instance->IsLogin; };
    // Server selection covers its connecting with the busy overlay, and character selection with its entry banner.
    shell.isSpinnerCovered = [] {
        return (WaitUI::Instance && WaitUI::Instance->IsActive()) || CharacterSelectUI::IsEntering();
    };
    shell.reportPosition = ReportPosition;
    // The connecting overlay holds the back key while it shows.
    BackKey::Declare(BackRank::kRefusal, 40, BackKey::RefuseWhenVisible<ConnectUI>);
}

}  // namespace vosk
