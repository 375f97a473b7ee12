#pragma once

#include "network/Network.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/ScriptedServer.h"
#include "wire/ConnectionMessages.h"

namespace vosk::test {

/// The interface and the connections, facing three scripted servers.
class NetworkFixture : public InterfaceTest {
protected:
    using Names = std::vector<std::string>;
    using Step = Network::ServerStep;

    void SetUp() override;

    void ConnectToLogin();
    void LogIn();
    /// Ends in the game, with the first ping taken.
    void EnterGame();

    static LoginServerInfo Entry(int port) { return {.ip = "127.0.0.1", .port = port, .gip = "127.0.0.1"}; }
    static uint16_t ClosedPort() { return TcpListener().Port(); }
    static bool IsPopupOpen();
    static bool PopupShows(std::string_view text);
    static bool ShowsDisconnectionBox();

    ScriptedServer login{[this] { game.RunFrames(); }};
    ScriptedServer gameServer{[this] { game.RunFrames(); }};
    ScriptedServer chat{[this] { game.RunFrames(); }};
};

}  // namespace vosk::test
