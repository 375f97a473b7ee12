/*
 * Cuts a TCP byte stream into packets. Poll appends arrived bytes to _received, Next hands out the
 * packet at the _consumed offset and advances it, and the following Poll erases what was consumed.
 * The size at the front of the held bytes decides whether a packet is whole, incomplete or broken.
 */
#include "wire/PacketConnection.h"

namespace vosk {

bool PacketConnection::Send(CPacket packet) {
    if (IsClosed()) return false;
    packet.setSize();
    _socket->Send(packet.getBuffer());
    return true;
}

size_t PacketConnection::Poll() {
    // Erasing here rather than in Next moves the remaining bytes once per poll, however many
    // packets were taken.
    _received.erase(_received.begin(), _received.begin() + static_cast<ptrdiff_t>(std::exchange(_consumed, 0)));
    // While nobody takes the packets, the rest waits in the system's buffers and slows the peer down.
    if (_received.size() < kMaxPacketSize) return _socket->Receive(_received);
    _socket->Poll();
    return 0;
}

std::optional<CPacket> PacketConnection::Next() {
    if (!HoldsPacket()) return std::nullopt;
    CPacket packet(Held().first(*NextSize()));
    _consumed += packet.getSize();
    return packet;
}

// With fewer than two bytes held there is no size yet, and the fallback of one header counts as
// unbroken.
bool PacketConnection::IsBroken() const { return NextSize().value_or(CPacket::_headerSize) < CPacket::_headerSize; }

bool PacketConnection::HasEnded() const { return IsBroken() || (IsClosed() && !HoldsPacket()); }

std::optional<size_t> PacketConnection::NextSize() const {
    uint16_t size;
    if (Held().size() < sizeof size) return std::nullopt;
    PackedReader(Held()).Get(size);
    return size;
}

bool PacketConnection::IsClosed() const {
    const auto state = _socket->GetState();
    return state != TcpSocket::State::kConnecting && state != TcpSocket::State::kConnected;
}

bool PacketConnection::HoldsPacket() const {
    const auto size = NextSize();
    // Without the IsBroken test a size of 0 would pass as a whole packet.
    return size && !IsBroken() && *size <= Held().size();
}

}  // namespace vosk
