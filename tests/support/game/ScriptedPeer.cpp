/*
 * Plays one end of a packet connection, with messages going through a queue of pending ones.
 * Receive fills the queue, Take searches it and pumps the other end between looks, and Push sends
 * and pumps. Take also remembers the sequence number of what it took, which Reply sends back, so a
 * Reply belongs right after its Expect.
 */
#include "tests/support/game/ScriptedPeer.h"

#include "wire/Catalogue.h"

namespace vosk::test {

CPacket ScriptedPeer::Expect(PacketType type) {
    return Take(MessageName(type), [&](const CPacket& packet) { return packet.getType() == type; });
}

CPacket ScriptedPeer::ExpectAnswerTo(int32_t sequenceNumber) {
    return Take(fmt::format("answer to request {}", sequenceNumber),
                [&](const CPacket& packet) { return packet.GetSequenceNumber() == sequenceNumber; });
}

CPacket ScriptedPeer::Take(const std::string& what, const std::function<bool(const CPacket&)>& matches) {
    for (int frame = 0; frame < kPatience; ++frame) {
        // Received before pumping, so a message that has already come costs no frame.
        Receive();
        const auto found = std::ranges::find_if(_pending, matches);
        if (found != _pending.end()) {
            CPacket packet = std::move(*found);
            _pending.erase(found);
            _lastNumber = packet.GetSequenceNumber();
            return packet;
        }
        _pump();
    }
    throw std::runtime_error(fmt::format("No {} came; pending: {}", what, fmt::join(Pending(), ", ")));
}

void ScriptedPeer::Push(CPacket packet, int32_t sequenceNumber) {
    packet.SetSequenceNumber(sequenceNumber);
    // Set before the buffer is read, so that the bytes sent carry the right size.
    packet.setSize();
    PushBytes(packet.getBuffer());
}

void ScriptedPeer::PushBytes(ByteSpan bytes) {
    // This check also receives, so messages that have come by now are pending and not lost.
    if (!IsConnected()) throw std::runtime_error("The scripted peer has no connection");
    _connection->Socket().Send(bytes);
    _pump();
}

void ScriptedPeer::DripBytes(ByteSpan bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        // PushBytes pumps by itself, so each byte gets two pumps: three bytes take six.
        PushBytes(bytes.subspan(i, 1));
        _pump();
    }
}

std::vector<std::string> ScriptedPeer::Pending() {
    Receive();
    std::vector<std::string> names;
    for (const CPacket& packet : _pending) names.push_back(MessageName(packet.getType()));
    return names;
}

void ScriptedPeer::ClearPending() {
    // Received first, so that messages waiting in the socket are dropped too.
    Receive();
    _pending.clear();
}

std::deque<CPacket> ScriptedPeer::TakePending() {
    Receive();
    return std::exchange(_pending, {});
}

bool ScriptedPeer::IsConnected() {
    // The end of a connection shows only in the call after its last bytes.
    Receive();
    Receive();
    return _connection && !_connection->HasEnded();
}

void ScriptedPeer::Receive() {
    if (!_connection) return;
    _connection->Poll();
    while (auto packet = _connection->Next()) _pending.push_back(std::move(*packet));
}

ScriptedClient::ScriptedClient(uint16_t port, Pump pump) : ScriptedPeer(std::move(pump)) {
    // The other end needs pumps to accept the connection. The loop also ends when connecting
    // fails, so IsConnected tells the outcome.
    _connection = std::make_unique<PacketConnection>("127.0.0.1", port);
    while (_connection->Socket().Poll() == TcpSocket::State::kConnecting) _pump();
}

}  // namespace vosk::test
