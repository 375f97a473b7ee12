/*
 * Drives one connection that serves first the login server and then the game server, with `_step`
 * telling which. The `Connect...` methods choose host and port and go through `Connect`;
 * `OnUpdate` polls the attempt, then pings and receives once it is open. Failures mostly meet in
 * `LoseConnection`, which closes everything through `Shutdown` and then reports. What the player
 * sees is left to the hearer of the reports.
 */
#include "network/Network.h"

#include "foundation/app/PlatformHelper.h"
#include "foundation/config/LoadCDNConfigJSON.h"
#include "network/ChatClient.h"
#include "network/ConnectionReport.h"
#include "network/PacketManager.h"
#include "platform/Application.h"
#include "platform/BuildSettings.h"
#include "wire/ConnectionMessages.h"

namespace vosk {

void Network::Declare(ClassInfo& type) { VOSK_METHODS(VersionError, ExitGame); }

void Network::OnCreate() {
    Object().KeepAcrossScenes();
    _connectServerType =
        BuildSettings::Current().live ? ConnectServerType::kRealServer : ConnectServerType::kAlphaServer;
}

void Network::OnStart() {
    RegisterHandlers();
    StartRoutine(StartUp());
}

void Network::OnUpdate() {
    // Comes before the test of `_bConnect`, so that a connection that has just opened is read in
    // the same update.
    CheckAttempt();
    if (!_bConnect) return;
    if (_step == ServerStep::eGameServerConfirm && _connection.TakePingTurn()) Send(PacketHelper::C2S_Ping_Send);
    CheckHealth(_connection.Receive());
}

// The system may have closed the socket in the background, and only a send finds that out.
void Network::OnResume() {
    _connection.Resume();
    Send(PacketHelper::C2S_Ping_Send);
}

void Network::OnQuit() {
    // Closes directly and not through `Shutdown`, which would also have the chat client disconnect
    // and perhaps connect again.
    _connection.Close();
    _bConnect = false;
}

void Network::ConnectLoginServer() {
    const auto& selected = TheConnectionShell().selectedServer;
    const LoginServerInfo* server = selected ? selected() : nullptr;
    if (!server) return LoseConnection();
    ConnectLoginServer(*server);
}

void Network::ConnectLoginServer(const LoginServerInfo& server) {
    ConnectSearchCharacter = false;
    _loginServer = server;
    Connect(ServerStep::eLoginServerConnectWait, server.ip, server.port);
}

// Leaves `_loginServer` as it was, so a later `ConnectGameServer` still uses the server of the
// last real login. The flag keeps a failed attempt silent.
void Network::ConnectLoginServerInfo(const LoginServerInfo& server) {
    ConnectSearchCharacter = true;
    Connect(ServerStep::eLoginServerConnectWait, server.ip, server.port);
}

void Network::ConnectGameServer() {
    const int port = FindPort(ServerTypeEnum::eGameServer);
    if (!_loginServer || port < 0) return LoseConnection();
    Connect(ServerStep::eGameServerConnectWait, _loginServer->gip, port);
}

void Network::Connect(ServerStep step, const std::string& host, int port) {
    // Requests of the old connection are settled before the new one opens, and the step is set
    // before any result can be polled, because `CheckAttempt` reads it to tell the two servers
    // apart.
    PacketManager::Instance->StopWaitPacket();
    PacketManager::Instance->DropSecretRequests();
    _bConnect = false;
    _isConnecting = true;
    _step = step;
    // Nobody listens on port 0, so a port out of range fails like any other attempt.
    _connection.Open(host, std::in_range<uint16_t>(port) ? static_cast<uint16_t>(port) : 0);
    Report(ConnectionOutcome::kAttemptStarted);
}

void Network::CheckAttempt() {
    using enum ServerConnection::Attempt;
    const auto attempt = _connection.PollAttempt();
    if (attempt == kNoNews) return;
    _isConnecting = false;
    Report(ConnectionOutcome::kAttemptEnded);
    if (attempt == kConnected) {
        _bConnect = true;
        if (_step == ServerStep::eLoginServerConnectWait) _step = ServerStep::eLoginServerConnect;
        if (_step == ServerStep::eGameServerConnectWait) _step = ServerStep::eGameServerConnect;
    } else if (!std::exchange(ConnectSearchCharacter, false) && attempt == kFailed) {
        LoseConnection();
    }
}

void Network::CheckHealth(ServerConnection::Health health) {
    switch (health) {
        case ServerConnection::Health::kGood:
            break;
        case ServerConnection::Health::kClosed:
            // Says nothing yet: a server that refuses a login closes too, and its reason must stay on the screen.
            _bConnect = false;
            break;
        case ServerConnection::Health::kSendFailed:
            OnSendFailed();
            break;
        // The send that went nowhere is the next send after the close, which fails at once.
        case ServerConnection::Health::kClosedUnderSend:
        case ServerConnection::Health::kBroken:
        case ServerConnection::Health::kSilent:
            LoseConnection();
            break;
    }
}

void Network::OnSendFailed() {
    // `Shutdown` leaves `_step` alone, so the tests below still see where the send failed. In
    // other steps the connection closes without a report.
    Shutdown();
    if (_step == ServerStep::eLoginServerConnect) ShowNetworkDisconnectionMessageBox();
    if (_step == ServerStep::eGameServerConfirm) Report(ConnectionOutcome::kLostInGame);
}

void Network::SendPacket(const CPacket& packet) {
    if (!_connection.Send(packet)) LoseConnection();
}

void Network::SendPacketWaitRequest(CPacket packet) {
    // The packet is numbered and handed to the packet manager's queue; nothing is sent from here.
    packet.SetSequenceNumber(++_packetSequenceNumber);
    PacketManager::Instance->AddRecvWaitPacket(std::move(packet));
}

void Network::ChangeStep(ServerStep step) {
    _step = step;
    if (step != ServerStep::eCDNDownLoadComplete) return;
    Shutdown();
    // A purchase or a secret must not go out again under the next login.
    PacketManager::Instance->ClearWaitPacket();
}

void Network::Shutdown() {
    // A secret goes out on the connection it was typed for, and on no other.
    if (PacketManager::Instance) PacketManager::Instance->DropSecretRequests();
    _isConnecting = false;
    _connection.Close();
    _bConnect = false;
    // While the player is logged in this is a restart and not an end, as the chat client connects
    // again by itself.
    if (ChatClient::Instance) ChatClient::Instance->OnDisconnect();
}

void Network::LoseConnection() {
    Shutdown();
    ShowNetworkDisconnectionMessageBox();
}

void Network::ShowNetworkDisconnectionMessageBox() { Report(ConnectionOutcome::kLost); }

int Network::FindPort(ServerTypeEnum type) const {
    const auto found = std::ranges::find(_gameServerInfo, static_cast<int16_t>(type), &ServerInfo::_eType);
    // The cast reads a negative stored port as unsigned, -25536 as 40000, which leaves -1 free to
    // mean that no such server is listed.
    return found != _gameServerInfo.end() ? static_cast<uint16_t>(found->_port) : -1;
}

void Network::VersionError() {
    const CDNConfig* config = LoadCDNConfigJSON::Instance->GetData();
    // Without a loaded configuration there is no store address to open, so nothing happens.
    if (!config) return;
    if (BuildSettings::Current().store == BuildSettings::Store::kOneStore) {
        Application::OpenUrl(config->marketOneStoreUrl);
    } else {
        PlatformHelper::Instance->OpenGoogleUrl(config->marketUrl);
    }
}

void Network::ExitGame() { Application::Quit(); }

}  // namespace vosk
