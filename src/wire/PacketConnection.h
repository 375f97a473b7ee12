#pragma once

#include <optional>

#include "platform/Tcp.h"
#include "wire/CPacket.h"

namespace vosk {

/// A TCP connection that carries packets. The client's connections and the sandbox's sessions are each one of these.
class PacketConnection {
public:
    PacketConnection(const std::string& host, uint16_t port) : _socket(std::make_unique<TcpSocket>(host, port)) {}
    explicit PacketConnection(std::unique_ptr<TcpSocket> accepted) : _socket(std::move(accepted)) {}

    TcpSocket& Socket() { return *_socket; }

    /// Fills in the size and sends; what the system does not take now is queued. False when the connection has ended.
    bool Send(CPacket packet);

    /// Sends what is queued and takes in what has arrived; returns the number of bytes taken in.
    size_t Poll();
    /// Removes the next whole packet from the bytes taken in.
    std::optional<CPacket> Next();

    /// The peer sent a size smaller than a header, so the stream cannot be cut any further.
    bool IsBroken() const;
    /// Broken, or closed with no whole packet left to hand out.
    bool HasEnded() const;
    /// The size field of the next packet, once its bytes have come.
    std::optional<size_t> NextSize() const;

private:
    ByteSpan Held() const { return ByteSpan(_received).subspan(_consumed); }
    bool IsClosed() const;
    bool HoldsPacket() const;

    std::unique_ptr<TcpSocket> _socket;
    std::vector<uint8_t> _received;
    size_t _consumed = 0;
};

}  // namespace vosk
