#pragma once

#include <gtest/gtest.h>

#include "network/Network.h"
#include "tests/support/game/GameHarness.h"
#include "tests/support/game/ScriptedServer.h"
#include "wire/ConnectionMessages.h"

namespace vosk::test {

/// The client with its interface loaded straight from the packed site, facing three scripted servers.
class NetworkFixture : public testing::Test {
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

    GameHarness client;
    ScriptedServer login{[this] { client.RunFrames(); }};
    ScriptedServer game{[this] { client.RunFrames(); }};
    ScriptedServer chat{[this] { client.RunFrames(); }};
};

}  // namespace vosk::test
