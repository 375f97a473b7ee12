/*
 * Runs one client connection over a `PacketConnection`, from the attempt through pings to the
 * verdict on why it ended. `Open` starts an attempt, `PollAttempt` settles it, and from then on
 * `Receive` reads and dispatches packets. The owner has to call the polling methods regularly,
 * since nothing here runs by itself. `Receive` only returns its verdict and leaves closing to the
 * caller.
 */
#include "network/ServerConnection.h"

#include "network/ConnectionReport.h"
#include "network/PacketManager.h"
#include "wire/Catalogue.h"
#include "wire/PacketConnection.h"

namespace vosk {
namespace {

constexpr double kPingInterval = 10;
/// A server that answers pings and then says nothing for this long is taken for lost. One that never answers is
/// left to the socket's own time-out.
constexpr double kSilenceLimit = 3 * kPingInterval;

// A shell that has set no callback counts as not loading.
bool IsSceneLoading() {
    const auto& isLoading = TheConnectionShell().isSceneLoading;
    return isLoading && isLoading();
}

}  // namespace

ServerConnection::ServerConnection(std::string kind) : _kind(std::move(kind)) {}
// Defined here because the `unique_ptr` needs the complete `PacketConnection` to delete it, and
// the header only declares that class.
ServerConnection::~ServerConnection() = default;

void ServerConnection::Open(const std::string& host, uint16_t port) {
    Close();
    _name = fmt::format("The {} to {}:{}", _kind, host, port);
    _connection = std::make_unique<PacketConnection>(host, port);
    _isConnecting = true;
}

// `_lastPingSendTime` is kept: if the last ping went out 4 s before a reconnect, the next turn
// comes about 6 s after it.
void ServerConnection::Close() {
    _connection.reset();
    _isConnecting = false;
    _sentSinceReceive = false;
    _isPinged = false;
    _hasAnsweredPing = false;
}

ServerConnection::Attempt ServerConnection::PollAttempt() {
    if (!_isConnecting) return Attempt::kNoNews;
    TcpSocket& socket = _connection->Socket();
    const TcpSocket::State state = socket.Poll();
    if (state == TcpSocket::State::kConnecting) return Attempt::kNoNews;
    _isConnecting = false;
    if (state == TcpSocket::State::kConnected) {
        // The silence is counted from the moment of connecting, not from an arrival on an earlier
        // socket.
        _lastArrivalTime = Time::RealNow();
        return Attempt::kConnected;
    }

    if (socket.IsHostUnknown()) {
        Close();
        Report(ConnectionOutcome::kHostUnknown);
        return Attempt::kUnknownHost;
    }
    // Logged before `Close`, which destroys the socket that `socket` refers to.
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
    // The initial minus infinity makes the difference infinite, so the first call passes. The
    // caller is expected to send the ping itself.
    if (Time::RealNow() - _lastPingSendTime <= kPingInterval) return false;
    _lastPingSendTime = Time::RealNow();
    _isPinged = true;
    return true;
}

void ServerConnection::Resume() { _lastArrivalTime = Time::RealNow(); }

ServerConnection::Health ServerConnection::Receive() {
    if (!IsEstablished()) return Health::kGood;
    // Taken before dispatching, so what the handlers send below counts for the next call and not
    // for this one.
    const bool sent = std::exchange(_sentSinceReceive, false);
    if (_connection->Poll() > 0) _lastArrivalTime = Time::RealNow();
    // A handler may close this connection, open another or start a scene load.
    while (IsEstablished() && !IsSceneLoading()) {
        // Packets left when a scene load begins stay in the connection for a later call.
        auto packet = _connection->Next();
        if (!packet) break;
        const PacketType type = packet->getType();
        if (type == PacketType::protocol_S2C_Ping_Recv && _isPinged) _hasAnsweredPing = true;
        // An unknown message is still passed on, so a waiting request with its number is released.
        if (!FindMessage(type)) {
            Debug::LogWarning("{} sent message id {}, which is unknown; the message is ignored", _name,
                              static_cast<int>(type));
        }
        PacketManager::Instance->PushPacket(std::move(*packet));
    }
    // Looked at again, because a handler may have closed or replaced the connection, and the
    // checks below would then judge the wrong one.
    if (!IsEstablished()) return Health::kGood;
    if (_connection->HasEnded()) return Ended(sent);
    if (_hasAnsweredPing && Time::RealNow() - _lastArrivalTime > kSilenceLimit) {
        Debug::LogWarning("{} has sent nothing for {} s; the connection is dropped", _name, kSilenceLimit);
        return Health::kSilent;
    }
    return Health::kGood;
}

// The most specific cause wins: a bad size first, then a failed send, and only then does `sent`
// choose between the two plain closes.
ServerConnection::Health ServerConnection::Ended(bool sent) {
    if (_connection->IsBroken()) {
        Debug::LogWarning("{} sent a packet size of {}, smaller than a header; the connection is dropped", _name,
                          _connection->NextSize().value_or(0));
        return Health::kBroken;
    }
    if (_connection->Socket().HasSendFailed()) return Health::kSendFailed;
    return sent ? Health::kClosedUnderSend : Health::kClosed;
}

}  // namespace vosk
