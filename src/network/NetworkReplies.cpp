#include "foundation/app/PlatformHelper.h"
#include "foundation/storage/GameSaveDataManager.h"
#include "foundation/tables/InGameMessageTable.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "foundation/util/SystemUtil.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/frontend/LoginMainUI.h"
#include "ui/frontend/LoginWaitCountUI.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shell/TopInfoUI.h"
#include "wire/ConnectionMessages.h"

namespace vosk {
namespace {

void Popup(const std::string& text, std::function<void()> confirm = {}) {
    PopupMessageNormal::Instance->Show({.text = text, .confirm = std::move(confirm)});
}

void Quit() { Network::Instance->ExitGame(); }

void ShowNewVersion() {
    Popup(InGameSystemMessageTable::GetPropertyFromLanguage("NewVersionMsg"),
          [] { Network::Instance->VersionError(); });
}

}  // namespace

void Network::RegisterHandlers() {
    VOSK_HANDLE(S2C_Connect_LoginServer);
    VOSK_HANDLE(S2C_Connect_GameServer);
    VOSK_HANDLE(S2C_Tutorial);
    VOSK_HANDLE(S2C_LoginOtherDevice);
}

void Network::Recv_S2C_Connect_LoginServer(CPacket& packet) {
    const auto [result, id, loginType, servers, characters, chrSlot, blockEndTime] =
        Decode(PacketHelper::S2C_Connect_LoginServer_Recv, packet);
    if (result != 0) return ShowLoginRefusal(static_cast<LoginServerResult>(result), blockEndTime);

    if (LoginWaitCountUI::Instance) LoginWaitCountUI::Instance->Hide();
    _gameServerInfo = servers;
    if (FindPort(ServerTypeEnum::eGameServer) < 0) return LoseConnection();

    if (CharacterSelectUI* selection = CharacterSelectUI::Instance) {
        selection->ClearCharacterInfoList();
        selection->chrSlot = chrSlot;
        for (const LightUserCharacterInfo& character : characters) selection->AddCharacterInfo(character);
    }
    ServerSelectUI::Instance->SetTempID(id);
    GameSaveDataManager::Instance->SaveMemberInfo(id, loginType);
    if (TopInfoUI::Instance) TopInfoUI::Instance->ChangeState(TopInfoUI::State::kCharacterSelectUI, true);
}

void Network::ShowLoginRefusal(LoginServerResult result, int64_t blockEndTime) {
    using enum LoginServerResult;
    switch (result) {
        case eLoginServerConnect_VersionError:
            return ShowNewVersion();
        case eLoginServerConnect_Unregist:
            return Popup(InGameSystemMessageTable::GetPropertyFromLanguage("eLoginServerConnect_Unregist"),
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
        default:
            return Popup(InGameMessageTable::GetText("kCreateCharacter_InvalidAccess"));
    }
}

void Network::Recv_S2C_Connect_GameServer(int16_t result, int64_t tutorial) {
    _tutorial = tutorial;
    using enum GameServerConnectResult;
    const auto refusal = static_cast<GameServerConnectResult>(result);
    if (refusal == eSuccess) return ChangeStep(ServerStep::eGameServerConfirm);
    // Every refusal ends the connection and says why: character selection sees the connection end and returns to
    // server selection, where a new tap starts again. Otherwise the entry would wait for ever behind its cover.
    Shutdown();
    switch (refusal) {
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

void Network::Recv_S2C_LoginOtherDevice() {
    Popup(InGameMessageTable::GetText("PopUpMessage_Connect_AnotherDeviceConnect"), Quit);
    MainUI::Instance->IsLogin = false;
    _isLoginOtherDevice = true;
    Shutdown();
}

}  // namespace vosk
