// A game or chat server that goes quiet, cuts off, or sends what no server should.

#include "foundation/tables/InGameMessageTable.h"
#include "network/ChatClient.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "tests/network/NetworkFixture.h"
#include "ui/hud/MainUI.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Toggle.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// The lines written at every level while it lives, as `--verbose` shows them.
class LogLines {
public:
    LogLines() {
        Debug::SetVerbose(true);
        _previous = Debug::SetSink([this](LogLevel level, std::string_view line) {
            _lines.emplace_back(line);
            if (_previous) _previous(level, line);
        });
    }
    ~LogLines() {
        Debug::SetSink(_previous);
        Debug::SetVerbose(std::getenv("VOSK_VERBOSE") != nullptr);
    }
    int Count(std::initializer_list<std::string_view> parts) const {
        return static_cast<int>(std::ranges::count_if(_lines, [&](const std::string& line) {
            return std::ranges::all_of(parts, [&](std::string_view part) { return line.find(part) != line.npos; });
        }));
    }

private:
    Debug::Sink _previous;
    std::vector<std::string> _lines;
};

class HostilePeer : public NetworkFixture {
protected:
    void EnterWithChat() {
        EnterGame();
        MainUI::Instance->IsLogin = true;
        ChatClient::Instance->ConnectChattingServer();
        chat.Expect(VOSK_MESSAGE(C2S_Connect_ChattingServer));
    }

    /// Answers the pings that have come, as a sound server does.
    static void AnswerPings(ScriptedServer& server) {
        for (const CPacket& packet : server.TakePending()) {
            if (packet.getType() == PacketType::protocol_C2S_Ping_Recv) server.Push(S2C_Ping_Send);
        }
    }

    static bool IsAutoOn() { return VirtualPadUI::Instance->Toggle_Auto->Value(); }
};

TEST_F(HostilePeer, AServerThatAnsweredPingsAndFallsSilentIsLostAndTheChatComesBack) {
    EnterWithChat();
    gameServer.Push(S2C_Ping_Send);
    // Traffic held back: the server keeps the connection but sends nothing more.
    game.RunSeconds(29);
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_TRUE(Network::Instance->_bConnect);
    game.RunSeconds(2);
    EXPECT_TRUE(ShowsDisconnectionBox());
    EXPECT_FALSE(gameServer.IsConnected());
    EXPECT_FALSE(IsAutoOn());
    EXPECT_EQ(chat.Connections(), 2);
}

TEST_F(HostilePeer, ASilentChatServerIsConnectedAgainWhileTheGameGoesOn) {
    EnterWithChat();
    chat.Push(S2C_Ping_Send);
    for (int second = 0; second < 45; ++second) {
        game.RunSeconds(1);
        AnswerPings(gameServer);
    }
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_TRUE(gameServer.IsConnected());
    EXPECT_EQ(chat.Connections(), 2);
}

TEST_F(HostilePeer, ALongStayInTheBackgroundIsNoSilence) {
    EnterWithChat();
    gameServer.Push(S2C_Ping_Send);
    chat.Push(S2C_Ping_Send);
    // No frame runs in the background.
    Clock::Advance(120);
    Network::Instance->OnResume();
    ChatClient::Instance->OnResume();
    game.RunFrames(2);
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_TRUE(gameServer.IsConnected());
    EXPECT_EQ(chat.Connections(), 1);
}

TEST_F(HostilePeer, AServerThatNeverAnswersPingsIsNotCutOff) {
    EnterWithChat();
    game.RunSeconds(75);
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_TRUE(Network::Instance->_bConnect);
    EXPECT_EQ(chat.Connections(), 1);
}

// Whether or not the client happened to send in the frame that finds the connection closed, the close ends in the
// disconnection box once something is sent, and automatic play stops.
TEST_F(HostilePeer, AServerThatDropsThePlayerWhileTheClientSendsEndsInTheBox) {
    EnterGame();
    VirtualPadUI::Instance->SetAutoToggle(true);
    gameServer.Disconnect();
    Network::Send(C2S_Ping_Send);
    game.RunFrames(1);
    EXPECT_TRUE(ShowsDisconnectionBox());
    EXPECT_FALSE(IsAutoOn());
}

TEST_F(HostilePeer, AServerThatDropsAQuietPlayerEndsInTheSameBoxAtTheNextSend) {
    EnterGame();
    VirtualPadUI::Instance->SetAutoToggle(true);
    gameServer.Disconnect();
    game.RunFrames(1);
    EXPECT_FALSE(Network::Instance->_bConnect);
    EXPECT_FALSE(IsPopupOpen());
    Network::Send(C2S_Ping_Send);
    EXPECT_TRUE(ShowsDisconnectionBox());
    EXPECT_FALSE(IsAutoOn());
}

TEST_F(HostilePeer, SocketsGiveUpOnBytesUnacknowledgedForHalfAMinute) {
    TcpListener listener;
    TcpSocket socket("127.0.0.1", listener.Port());
    ASSERT_TRUE(game.RunUntil([&] { return socket.Poll() == TcpSocket::State::kConnected; }));
    EXPECT_EQ(socket.UserTimeout(), std::chrono::seconds(30));
    const auto accepted = listener.Accept();
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->UserTimeout(), std::chrono::seconds(30));
}

TEST_F(HostilePeer, ABrokenStreamAndAnUnknownMessageAreLogged) {
    EnterWithChat();
    LogLines log;
    CPacket unknown;
    unknown.setType(static_cast<PacketType>(60138));
    chat.Push(unknown);
    EXPECT_EQ(log.Count({"chat connection", "127.0.0.1", "message id 60138", "ignored"}), 1);
    gameServer.PushBytes(std::vector<uint8_t>{4, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(ShowsDisconnectionBox());
    EXPECT_EQ(log.Count({"connection to 127.0.0.1", "size of 4", "dropped"}), 1);
}

std::vector<uint8_t> BytesOf(CPacket packet) {
    packet.setSize();
    const ByteSpan bytes = packet.getBuffer();
    return {bytes.begin(), bytes.end()};
}

/// Each case is sent by the login or the game server. The client stays up, the case ends as it should (a box or
/// none), the box answers the back key, and a new login afterwards reaches character selection.
TEST_F(HostilePeer, HostileMessagesLeaveTheClientUpAndTheNextLoginWorks) {
    std::vector<uint8_t> largest = BytesOf(Encode(S2C_Tutorial_Send, 41));
    largest.resize(65'535, 0xEE);
    largest[0] = largest[1] = 0xFF;
    std::vector<uint8_t> claimsManyServers = BytesOf(Encode(S2C_Connect_LoginServer_Send, 0, "ann", 3, {}, {}, 3, 0));
    // After the header, the result, the id in UTF-16 and the login type: the server list's count.
    claimsManyServers[22] = claimsManyServers[23] = 0xFF;
    std::vector<uint8_t> claimsLongId = BytesOf(Encode(S2C_Connect_LoginServer_Send, 0, "ann", 3, {}, {}, 3, 0));
    // The id's byte count.
    claimsLongId[12] = claimsLongId[13] = 0xFF;
    std::vector<uint8_t> claimsHugeRecord =
        BytesOf(Encode(S2C_Connect_LoginServer_Send, 0, "ann", 3, {{._eType = 1, ._port = 1}}, {}, 3, 0));
    // The server list's element size, after its count.
    claimsHugeRecord[24] = claimsHugeRecord[25] = 0xFF;
    const std::vector<uint8_t> extremes = BytesOf(Encode(S2C_Connect_GameServer_Send, INT16_MIN, INT64_MIN));
    CPacket unknown;
    unknown.setType(static_cast<PacketType>(60138));

    struct Case {
        const char* name;
        bool inGame;
        std::vector<uint8_t> bytes;
        /// One byte a frame.
        bool drip;
        std::function<bool()> endsWell;
        /// The box it ends in stays at the back key: the disconnection box, which is the way back.
        bool boxStays = false;
    };
    const std::string refusal = InGameMessageTable::GetText("kCreateCharacter_InvalidAccess");
    const Case cases[] = {
        {"a size below the header", true, {9, 0, 1, 0, 0, 0, 0, 0, 0, 0}, false, ShowsDisconnectionBox, true},
        {"the largest size", true, largest, false,
         [] { return Network::Instance->_tutorial == 41 && !IsPopupOpen() && Network::Instance->_bConnect; }},
        // The reader refuses it, and the login waits for its reply as for a lost one.
        {"a list claiming 65,535 servers", false, claimsManyServers, false,
         [] { return TakeErrors("reaches past 65,535 bytes") == 1 && !IsPopupOpen(); }},
        {"a text claiming 65,535 bytes", false, claimsLongId, false,
         [] { return TakeErrors("reaches past 65,535 bytes") == 1 && !IsPopupOpen(); }},
        {"a record claiming 65,535 bytes", false, claimsHugeRecord, false,
         [] { return TakeErrors("reaches past 65,535 bytes") == 1 && !IsPopupOpen(); }},
        {"the extreme values", true, extremes, false, [&] { return PopupShows(refusal); }},
        {"an unknown message id", true, BytesOf(unknown), false,
         [] { return !IsPopupOpen() && Network::Instance->_bConnect; }},
        {"a slow drip", true, BytesOf(Encode(S2C_Tutorial_Send, INT64_MAX)), true,
         [] { return Network::Instance->_tutorial == INT64_MAX && !IsPopupOpen(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.inGame ? EnterGame() : ConnectToLogin();
        ScriptedServer& server = test.inGame ? gameServer : login;
        test.drip ? server.DripBytes(test.bytes) : server.PushBytes(test.bytes);
        game.RunFrames(2);
        EXPECT_TRUE(test.endsWell());
        ASSERT_TRUE(game.IsRunning());
        if (IsPopupOpen()) {
            TopInfoUI::Instance->PressEscKey();  // what the back key does; this client has no `Main` to read the key
            EXPECT_EQ(IsPopupOpen(), test.boxStays);
            PopupMessageNormal::Instance->SetActive(false);
        }

        Network::Instance->ChangeStep(Step::eCDNDownLoadComplete);
        LogIn();
        EXPECT_GT(Network::Instance->GetChattingServerPort(), 0);
        EXPECT_FALSE(IsPopupOpen());
        Network::Instance->ChangeStep(Step::eCDNDownLoadComplete);
        game.RunFrames();
    }
}

}  // namespace
}  // namespace vosk::test
