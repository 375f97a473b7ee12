#include "network/ChatClient.h"

#include "foundation/tables/InGameMessageTable.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "social/chat/ChattingUI.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/hud/MainUI.h"
#include "wire/ConnectionMessages.h"
#include "wire/SocialMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr double kPositionReportInterval = 1;

}  // namespace

void ChatClient::Declare(ClassInfo&) {}

void ChatClient::OnCreate() { Object().KeepAcrossScenes(); }

void ChatClient::OnStart() { VOSK_HANDLE(S2C_Connect_ChattingServer); }

void ChatClient::OnUpdate() {
    CheckAttempt();
    if (!_bConnect) return;
    if (_connection.TakePingTurn()) Send(PacketHelper::C2S_Ping_Send);
    ReportPosition();
    if (_connection.Receive() != ServerConnection::Health::kGood) OnDisconnect();
}

void ChatClient::OnResume() { Send(PacketHelper::C2S_Ping_Send); }

void ChatClient::ConnectChattingServer() {
    if (_bConnect || _bConnecting) return;
    _bConnecting = true;
    MyCharacterInfo::Instance->ResetJoinGuildChannel();
    const Network* network = Network::Instance;
    if (!network || !network->GetLoginServer() || network->GetChattingServerPort() < 0) return;
    _connection.Open(network->GetLoginServer()->ip, static_cast<uint16_t>(network->GetChattingServerPort()));
}

void ChatClient::CheckAttempt() {
    const auto attempt = _connection.PollAttempt();
    if (attempt == ServerConnection::Attempt::kFailed) OnDisconnect();
    if (attempt != ServerConnection::Attempt::kConnected) return;
    _bConnect = true;
    _bConnecting = false;
    Send_C2S_Connect_ChattingServer();
}

// What is said while connecting is dropped: the introduction has to be the first message.
void ChatClient::SendPacket(const CPacket& packet) {
    if (_bConnect && !_connection.Send(packet)) OnDisconnect();
}

void ChatClient::Send_C2S_Connect_ChattingServer() {
    const ServerSelectUI& signIn = *ServerSelectUI::Instance;
    Send(PacketHelper::C2S_Connect_ChattingServer_Send, signIn.TempID(), signIn.Token(),
         MyCharacterInfo::Instance->GetCharacterUID());
}

void ChatClient::Recv_S2C_Connect_ChattingServer(uint8_t result) {
    if (result != 0) return;
    ChattingUI::Instance->AddSystemMessage(InGameMessageTable::GetText("kConnect_ChattingServer_Result_Success"));
    MyCharacterInfo::Instance->Send_C2S_Join_GuildChannel();
    ChattingUI::Instance->Send_BlackList();
}

void ChatClient::ReportPosition() {
    if (Time::RealNow() - _lastSendCharacterMoveTime <= kPositionReportInterval) return;
    _lastSendCharacterMoveTime = Time::RealNow();
    const Character* player = WorldManager::Instance ? WorldManager::Instance->_playerCharacter.Get() : nullptr;
    if (!player || !player->_characterMoveInfo) return;
    MyCharacterInfo& own = *MyCharacterInfo::Instance;
    own.Send_C2S_ChatWorld_Move(own._characterInfo._mapNum, player->Object().Position());
}

void ChatClient::OnDisconnect() {
    Close();
    if (MainUI::Instance && MainUI::Instance->IsLogin) ConnectChattingServer();
}

void ChatClient::Close() {
    _connection.Close();
    _bConnect = false;
    _bConnecting = false;
}

}  // namespace vosk
