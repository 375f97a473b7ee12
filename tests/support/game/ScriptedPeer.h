#pragma once

#include <deque>
#include <functional>

#include "wire/PacketConnection.h"
#include "wire/PacketType.h"

/// A message's number and reader: `auto [itemUID] = server.Expect(VOSK_MESSAGE(C2S_Item_Equip));`
#define VOSK_MESSAGE(Message) ::vosk::PacketType::protocol_##Message##_Recv, ::vosk::PacketHelper::Message##_Recv

namespace vosk::test {

/// One end of a real loopback connection, played by the test. `pump` lets the other end run for one frame.
class ScriptedPeer {
public:
    using Pump = std::function<void()>;

    virtual ~ScriptedPeer() = default;

    /// Pumps until a message of this type has come, and takes the oldest; other messages stay pending. Throws, which
    /// fails the test, when none comes within `kPatience` frames.
    CPacket Expect(PacketType type);

    template <class... Fields>
    std::tuple<Fields...> Expect(PacketType type, void (*reader)(CPacket&, Fields&...)) {
        CPacket packet = Expect(type);
        return Decode(reader, packet);
    }

    /// The same for whichever message carries this sequence number.
    CPacket ExpectAnswerTo(int32_t sequenceNumber);

    /// Answers the message taken last, with its sequence number, and pumps once.
    template <class... Fields>
    void Reply(MessageWriter<Fields...> writer, std::type_identity_t<Fields>... fields) {
        Push(Encode(writer, fields...), _lastNumber);
    }

    /// Sends a message without a sequence number, and pumps once.
    template <class... Fields>
    void Push(MessageWriter<Fields...> writer, std::type_identity_t<Fields>... fields) {
        Push(Encode(writer, fields...));
    }
    void Push(CPacket packet, int32_t sequenceNumber = 0);
    void PushBytes(ByteSpan bytes);
    /// The same bytes one at a time, pumping once more after each.
    void DripBytes(ByteSpan bytes);

    /// The names of the messages that have come and were not taken, oldest first. Does not pump.
    std::vector<std::string> Pending();
    void ClearPending();
    /// Takes them all. Does not pump.
    std::deque<CPacket> TakePending();

    /// Does not pump.
    bool IsConnected();
    void Disconnect() { _connection.reset(); }

    static constexpr int kPatience = 600;

protected:
    explicit ScriptedPeer(Pump pump) : _pump(std::move(pump)) {}

    virtual void Receive();

    Pump _pump;
    std::unique_ptr<PacketConnection> _connection;

private:
    CPacket Take(const std::string& what, const std::function<bool(const CPacket&)>& matches);

    std::deque<CPacket> _pending;
    int32_t _lastNumber = 0;
};

/// A client for tests of the sandbox, or a second player beside the real client.
class ScriptedClient : public ScriptedPeer {
public:
    ScriptedClient(uint16_t port, Pump pump);

    /// Sends a request with the next sequence number, which it returns.
    template <class... Fields>
    int32_t Request(MessageWriter<Fields...> writer, std::type_identity_t<Fields>... fields) {
        Push(Encode(writer, fields...), ++_number);
        return _number;
    }

private:
    int32_t _number = 1;
};

}  // namespace vosk::test
