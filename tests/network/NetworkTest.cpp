#include "foundation/tables/InGameMessageTable.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "network/ChatClient.h"
#include "network/ConnectUI.h"
#include "tests/network/NetworkFixture.h"
#include "tests/support/ErrorLog.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/hud/MainUI.h"
#include "ui/notices/WaitUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using NetworkTest = NetworkFixture;

const std::vector<uint8_t> kImpossibleSize = {9, 0, 1, 0, 0, 0, 0, 0, 0, 0};
const std::vector<uint8_t> kNoSize = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0};

TEST_F(NetworkTest, GoesFromTheLoginServerToTheGameAndPingsOnlyThere) {
    Network::Instance->ConnectLoginServer(Entry(login.Port()));
    EXPECT_TRUE(ConnectUI::Instance->IsActive());
    SavePicture("ConnectUI");
    game.RunSeconds(11);
    EXPECT_FALSE(ConnectUI::Instance->IsActive());
    EXPECT_EQ(login.Pending(), Names{});

    EnterGame();
    EXPECT_FALSE(login.IsConnected());
    EXPECT_EQ(Network::Instance->_tutorial, 5);
    EXPECT_EQ(ServerSelectUI::Instance->TempID(), "ann");
    game.RunSeconds(9.8);
    EXPECT_EQ(gameServer.Pending(), Names{});
    game.RunSeconds(0.4);
    Network::Instance->OnResume();
    EXPECT_EQ(gameServer.Pending(), (Names{"C2S_Ping", "C2S_Ping"}));
}

TEST_F(NetworkTest, PortsAreUnsigned) {
    ConnectToLogin();
    login.Push(S2C_Connect_LoginServer_Send, 0, "ann", 3, {{._eType = 1, ._port = 1}, {._eType = 2, ._port = -1}}, {},
               0, 0);
    EXPECT_EQ(Network::Instance->GetChattingServerPort(), 65535);
}

TEST_F(NetworkTest, ALoginWithoutAGameServerIsADisconnection) {
    ConnectToLogin();
    login.Push(S2C_Connect_LoginServer_Send, 0, "ann", 3, {{._eType = 2, ._port = 1}}, {}, 3, 0);
    EXPECT_TRUE(ShowsDisconnectionBox());
    EXPECT_FALSE(login.IsConnected());
}

TEST_F(NetworkTest, RefusalsShowTheirReason) {
    const auto system = [](const char* key) { return InGameSystemMessageTable::GetPropertyFromLanguage(key); };
    const std::pair<int16_t, std::string> refusals[] = {
        {1, system("NewVersionMsg")},
        {2, InGameMessageTable::GetText("kCreateCharacter_InvalidAccess")},
        {4, system("eLoginServerConnect_Unregist")},
        {6, InGameMessageTable::GetText("kCreateCharacter_CanNotCreate_CS")},
        {7, InGameMessageTable::GetText("ServerState_Checking")},
        {10, InGameMessageTable::GetText("ServerState_SessionOut")},
        {5, "This account is suspended until 2001-09-09 PM 01:46."}};
    ConnectToLogin();
    for (const auto& [result, text] : refusals) {
        login.Push(S2C_Connect_LoginServer_Send, result, "", 0, {}, {}, 0, 1'000'043'200);
        EXPECT_TRUE(PopupShows(text)) << result;
    }

    login.Disconnect();
    game.RunSeconds(1);
    EXPECT_FALSE(ShowsDisconnectionBox());
    PopupMessageNormal::Instance->OnClickConfirm();
    game.RunFrames();
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(NetworkTest, AFailedConnectShowsTheBoxExceptInTheCharacterSearch) {
    Network::Instance->ConnectLoginServerInfo(Entry(ClosedPort()));
    ASSERT_TRUE(game.RunUntil([] { return !Network::Instance->ConnectSearchCharacter; }));
    EXPECT_FALSE(IsPopupOpen());

    Network::Instance->ConnectLoginServer(Entry(ClosedPort()));
    EXPECT_TRUE(game.RunUntil(ShowsDisconnectionBox));
    SavePicture("Disconnected");
    EXPECT_FALSE(ConnectUI::Instance->IsActive());
    EXPECT_EQ(TakeErrors("Cannot connect"), 2);
}

TEST_F(NetworkTest, AHostWithoutAnAddressSaysSo) {
    Network::Instance->ConnectLoginServer({.ip = "no..such..host", .port = 1});
    ASSERT_TRUE(game.RunUntil(IsPopupOpen, 600));
    EXPECT_TRUE(PopupShows(InGameSystemMessageTable::GetPropertyFromLanguage("NetworkNotFound")));
    EXPECT_FALSE(ConnectUI::Instance->IsActive());
}

TEST_F(NetworkTest, AClosedConnectionShowsAtTheNextSend) {
    EnterGame();
    gameServer.Disconnect();
    game.RunSeconds(1);
    EXPECT_FALSE(Network::Instance->_bConnect);
    EXPECT_FALSE(IsPopupOpen());
    Network::Request(C2S_HpInfo_Send);
    EXPECT_TRUE(ShowsDisconnectionBox());
    EXPECT_FALSE(WaitUI::Instance->IsActive());
}

TEST_F(NetworkTest, ResumingOnAConnectionClosedMeanwhileShowsTheBox) {
    EnterGame();
    gameServer.Disconnect();
    Network::Instance->OnResume();
    game.RunFrames(2);
    EXPECT_TRUE(ShowsDisconnectionBox());
}

TEST_F(NetworkTest, AnImpossibleSizeIsADisconnection) {
    EnterGame();
    gameServer.PushBytes(kImpossibleSize);
    EXPECT_TRUE(ShowsDisconnectionBox());
    EXPECT_FALSE(gameServer.IsConnected());
}

class ChatClientTest : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        EnterGame();
        MainUI::Instance->IsLogin = true;
        MyCharacterInfo::Instance->_characterInfo._chrUID = 7;
        ChatClient::Instance->ConnectChattingServer();
    }
};

TEST_F(ChatClientTest, ConnectsOnceAndIntroducesItselfFirst) {
    ChatClient::Instance->ConnectChattingServer();
    ChatClient::Send(C2S_Chat_Send, 0, "too early");
    game.RunFrames(3);
    EXPECT_EQ(chat.Connections(), 1);
    EXPECT_EQ(chat.Pending(), (Names{"C2S_Connect_ChattingServer", "C2S_Ping"}));
    EXPECT_EQ(chat.Expect(VOSK_MESSAGE(C2S_Connect_ChattingServer)),
              std::tuple("ann", ServerSelectUI::Instance->Token(), 7));

    chat.Push(S2C_Tutorial_Send, 9);
    EXPECT_EQ(Network::Instance->_tutorial, 9);
}

TEST_F(ChatClientTest, ReconnectsWhenClosedOrBrokenUntilTheAccountIsTakenOver) {
    chat.Expect(VOSK_MESSAGE(C2S_Connect_ChattingServer));
    chat.Disconnect();
    chat.Expect(VOSK_MESSAGE(C2S_Connect_ChattingServer));
    chat.PushBytes(kImpossibleSize);
    chat.Expect(VOSK_MESSAGE(C2S_Connect_ChattingServer));
    // A size of 0 does not wait for more bytes either.
    chat.PushBytes(kNoSize);
    chat.Expect(VOSK_MESSAGE(C2S_Connect_ChattingServer));
    EXPECT_FALSE(IsPopupOpen());

    gameServer.Push(S2C_LoginOtherDevice_Send);
    game.RunSeconds(1);
    EXPECT_TRUE(PopupShows(InGameMessageTable::GetText("PopUpMessage_Connect_AnotherDeviceConnect")));
    EXPECT_TRUE(Network::Instance->_isLoginOtherDevice);
    EXPECT_FALSE(gameServer.IsConnected());
    EXPECT_FALSE(chat.IsConnected());
    EXPECT_EQ(chat.Connections(), 4);
}

}  // namespace
}  // namespace vosk::test
