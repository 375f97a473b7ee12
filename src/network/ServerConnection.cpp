#include "network/ServerConnection.h"

#include "network/ConnectionReport.h"
#include "network/PacketManager.h"
#include "wire/PacketConnection.h"

namespace vosk {
namespace {

constexpr double kPingInterval = 10;

bool IsSceneLoading() {
    const auto& isLoading = TheConnectionShell().isSceneLoading;
    return isLoading && isLoading();
}

}  // namespace

ServerConnection::ServerConnection() = default;
ServerConnection::~ServerConnection() = default;

void ServerConnection::Open(const std::string& host, uint16_t port) {
    Close();
    _connection = std::make_unique<PacketConnection>(host, port);
    _isConnecting = true;
}

void ServerConnection::Close() {
    _connection.reset();
    _isConnecting = false;
    _sentSinceReceive = false;
}

ServerConnection::Attempt ServerConnection::PollAttempt() {
    if (!_isConnecting) return Attempt::kNoNews;
    TcpSocket& socket = _connection->Socket();
    const TcpSocket::State state = socket.Poll();
    if (state == TcpSocket::State::kConnecting) return Attempt::kNoNews;
    _isConnecting = false;
    if (state == TcpSocket::State::kConnected) return Attempt::kConnected;

    if (socket.IsHostUnknown()) {
        Close();
        Report(ConnectionOutcome::kHostUnknown);
        return Attempt::kUnknownHost;
    }
    Debug::LogError("Cannot connect: {}", socket.Error());
    Close();
    return Attempt::kFailed;
}

bool ServerConnection::Send(const CPacket& packet) {
    if (!_connection) return true;
    _sentSinceReceive = true;
    return _connection->Send(packet);
}

bool ServerConnection::TakePingTurn() {
    if (Time::RealNow() - _lastPingSendTime <= kPingInterval) return false;
    _lastPingSendTime = Time::RealNow();
    return true;
}

ServerConnection::Health ServerConnection::Receive() {
    if (!IsEstablished()) return Health::kGood;
    const bool sent = std::exchange(_sentSinceReceive, false);
    _connection->Poll();
    // A handler may close this connection, open another or start a scene load.
    while (IsEstablished() && !IsSceneLoading()) {
        auto packet = _connection->Next();
        if (!packet) break;
        PacketManager::Instance->PushPacket(std::move(*packet));
    }
    if (!IsEstablished() || !_connection->HasEnded()) return Health::kGood;
    if (_connection->IsBroken()) return Health::kBroken;
    return sent ? Health::kSendFailed : Health::kClosed;
}

}  // namespace vosk
