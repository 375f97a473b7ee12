#pragma once

#include <limits>
#include <memory>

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
        /// It was found closed right after a send.
        kSendFailed,
        /// The server sent a size that no packet can have.
        kBroken,
    };

    ServerConnection();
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
    /// Dispatches the packets that have arrived, unless a scene is loading.
    Health Receive();

private:
    bool IsEstablished() const { return _connection && !_isConnecting; }

    std::unique_ptr<PacketConnection> _connection;
    bool _isConnecting = false;
    bool _sentSinceReceive = false;
    double _lastPingSendTime = -std::numeric_limits<double>::infinity();
};

}  // namespace vosk
