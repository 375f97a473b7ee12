#pragma once

#include "tests/support/game/ScriptedPeer.h"

namespace vosk::test {

/// A server played by the test. It talks to the latest connection made to its port.
///
///     ScriptedServer server([&] { game.RunFrames(1); });
///     auto [itemUID] = server.Expect(VOSK_MESSAGE(C2S_Item_Equip));
///     server.Reply(PacketHelper::S2C_Item_Equip_Send, 0, itemUID, 0, -1);
class ScriptedServer : public ScriptedPeer {
public:
    explicit ScriptedServer(Pump pump) : ScriptedPeer(std::move(pump)) {}

    uint16_t Port() const { return _listener.Port(); }
    /// How many connections have been made so far.
    int Connections() {
        Receive();
        return _connections;
    }

private:
    void Receive() override {
        ScriptedPeer::Receive();
        while (auto socket = _listener.Accept()) {
            _connection = std::make_unique<PacketConnection>(std::move(socket));
            ++_connections;
            ScriptedPeer::Receive();
        }
    }

    TcpListener _listener;
    int _connections = 0;
};

}  // namespace vosk::test
