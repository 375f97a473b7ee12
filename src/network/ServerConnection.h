#pragma once

#include <limits>
#include <memory>
#include <string>

#include "wire/CPacket.h"

namespace vosk {

class PacketConnection;

/// What the game and the chat connection have in common: connecting, pinging, and passing received packets to
/// `PacketManager`. What a failure means is left to them.
class ServerConnection {
public:
    enum class Attempt { kNoNews, kConnected, kUnknownHost, kFailed };
    enum class Health {
        kGood,
        /// The server closed it while the client had nothing to say.
        kClosed,
        /// The server closed it, and what the client sent since the last look went nowhere.
        kClosedUnderSend,
        /// The system could not deliver what was sent, or gave up waiting for its acknowledgement.
        kSendFailed,
        /// The server sent a size that no packet can have.
        kBroken,
        /// The server, which had answered a ping, has sent nothing for three ping intervals.
        kSilent,
    };

    /// `kind` names the connection in the log.
    explicit ServerConnection(std::string kind);
    ~ServerConnection();

    /// Drops the previous socket, with every byte that it had received.
    void Open(const std::string& host, uint16_t port);
    void Close();
    /// Reports the outcome of `Open` once. An unknown host is also reported to the shell, which ends the game.
    Attempt PollAttempt();

    /// False when the socket has ended. Without a socket it does nothing, and succeeds.
    bool Send(const CPacket& packet);
    /// True at first and then every 10 s.
    bool TakePingTurn();
    /// Back from the background, where nothing was read: the silence counts from now.
    void Resume();
    /// Dispatches the packets that have arrived, unless a scene is loading.
    Health Receive();

private:
    bool IsEstablished() const { return _connection && !_isConnecting; }
    Health Ended(bool sent);

    std::string _kind, _name;
    std::unique_ptr<PacketConnection> _connection;
    bool _isConnecting = false;
    bool _sentSinceReceive = false;
    bool _isPinged = false;
    bool _hasAnsweredPing = false;
    double _lastArrivalTime = 0;
    double _lastPingSendTime = -std::numeric_limits<double>::infinity();
};

}  // namespace vosk
