#pragma once

#include <functional>

#include "wire/PacketConnection.h"

namespace vosk::sandbox {

class Sandbox;
class World;
struct Account;
struct Player;

/// Which server a connection reached, and whether it has said who it is. Each request belongs to one stage.
enum class Stage { kLoginGate, kLobby, kGameGate, kGame, kChatGate, kChat };

/// One client connection.
class Session {
public:
    Session(Sandbox& owner, std::unique_ptr<TcpSocket> socket, Stage gate, size_t listedServer)
        : sandbox(owner), stage(gate), server(listedServer), _connection(std::move(socket)) {}

    /// Answers the request being handled, with its sequence number.
    template <class... Fields>
    void Reply(MessageWriter<Fields...> writer, std::type_identity_t<Fields>... fields) {
        Reply(Encode(writer, fields...));
    }
    void Reply(CPacket packet);

    /// Sends a notice.
    template <class... Fields>
    void Send(MessageWriter<Fields...> writer, std::type_identity_t<Fields>... fields) {
        Send(Encode(writer, fields...));
    }
    void Send(CPacket packet) { _connection.Send(std::move(packet)); }

    /// Handles the requests that have arrived. Garbage closes this session and no other.
    void Step();
    /// The session is removed at the end of the sandbox's step.
    void Close();
    bool IsOpen() const { return _open; }

    World& GetWorld() const;

    Sandbox& sandbox;
    Stage stage;
    /// On a login connection, which of the listed servers it reached.
    const size_t server;
    /// Set past the gate.
    Account* account = nullptr;
    /// Set in `kGame` and `kChat`.
    Player* player = nullptr;
    /// On a login connection in the queue: the players still ahead, and the sign-in that waits for them.
    int queueAhead = 0;
    std::function<void()> queuedLogin;

private:
    void Handle(CPacket& request);

    PacketConnection _connection;
    int32_t _unansweredNumber = 0;
    bool _open = true;
};

}  // namespace vosk::sandbox
