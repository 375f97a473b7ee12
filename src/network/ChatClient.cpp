/*
 * Runs the chat connection from attempt to reconnect, driven by `OnUpdate`.
 * `ConnectChattingServer` starts an attempt, `CheckAttempt` settles it, and from then on each
 * update pings when due, reports the position and receives. Failures in any of these stages end in
 * `OnDisconnect`, which may start over. `_bConnecting` and `_bConnect` keep a second attempt from
 * starting beside the first.
 */
#include "network/ChatClient.h"

#include "network/ConnectionReport.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "wire/ConnectionMessages.h"
#include "wire/SocialMessages.h"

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

void ChatClient::OnResume() {
    _connection.Resume();
    Send(PacketHelper::C2S_Ping_Send);
}

void ChatClient::ConnectChattingServer() {
    if (_bConnect || _bConnecting) return;
    _bConnecting = true;
    Report(ConnectionOutcome::kChatAttemptStarted);
    const Network* network = Network::Instance;
    if (!network || !network->GetLoginServer() || network->GetChattingServerPort() < 0) return;
    _connection.Open(network->GetLoginServer()->ip, static_cast<uint16_t>(network->GetChattingServerPort()));
}

void ChatClient::CheckAttempt() {
    const auto attempt = _connection.PollAttempt();
    // A failed attempt retries from inside `OnDisconnect` while the player is logged in, so the
    // flags may already belong to a new attempt when this returns.
    if (attempt == ServerConnection::Attempt::kFailed) OnDisconnect();
    if (attempt != ServerConnection::Attempt::kConnected) return;
    _bConnect = true;
    _bConnecting = false;
    Report(ConnectionOutcome::kChatConnected);
}

// What is said while connecting is dropped: the introduction has to be the first message.
void ChatClient::SendPacket(const CPacket& packet) {
    if (_bConnect && !_connection.Send(packet)) OnDisconnect();
}

void ChatClient::Recv_S2C_Connect_ChattingServer(uint8_t result) {
    if (result == 0) Report(ConnectionOutcome::kChatIntroduced);
}

void ChatClient::ReportPosition() {
    if (Time::RealNow() - _lastSendCharacterMoveTime <= kPositionReportInterval) return;
    // The time is noted even when nobody has set a reporter.
    _lastSendCharacterMoveTime = Time::RealNow();
    if (const auto& report = TheConnectionShell().reportPosition) report();
}

void ChatClient::OnDisconnect() {
    // Must come first: it clears both flags, and `ConnectChattingServer` returns at once while
    // either is set.
    Close();
    const auto& isLoggedIn = TheConnectionShell().isLoggedIn;
    if (isLoggedIn && isLoggedIn()) ConnectChattingServer();
}

void ChatClient::Close() {
    _connection.Close();
    _bConnect = false;
    _bConnecting = false;
}

}  // namespace vosk
