#include "network/PacketManager.h"
#include "tests/network/NetworkFixture.h"
#include "tests/support/ErrorLog.h"
#include "ui/loading/LoadingUI.h"
#include "ui/notices/WaitUI.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// Listens to a message that the game itself ignores.
class KickListener : public Component {
    VOSK_COMPONENT(KickListener, Component)

public:
    void OnStart() override { VOSK_HANDLE(S2C_Kick); }

    std::vector<int> results;
    std::function<void()> then;

private:
    void Recv_S2C_Kick(int16_t result) {
        results.push_back(result);
        if (then) std::exchange(then, {})();
    }
};

void KickListener::Declare(ClassInfo&) {}

class PacketManagerTest : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        ConnectToLogin();
    }

    static KickListener& AddListener() { return SceneObject::Create("Listener").Add<KickListener>(); }
    static bool IsBusy() { return WaitUI::Instance->IsActive(); }

    /// In one write, so that they arrive in one frame.
    void PushKicks(std::initializer_list<int16_t> results) {
        std::vector<uint8_t> bytes;
        for (int16_t result : results) {
            CPacket packet = Encode(S2C_Kick_Send, result);
            packet.setSize();
            PackedWriter(bytes).PutBytes(packet.getBuffer());
        }
        login.PushBytes(bytes);
    }
};

TEST_F(PacketManagerTest, RequestsGoOutOneAtATimeAndAreReleasedByTheirNumber) {
    Network::Request(C2S_HpInfo_Send);
    Network::Request(C2S_TutorialSkip_Send);
    Network::Send(C2S_Logout_Send);
    EXPECT_TRUE(IsBusy());
    EXPECT_EQ(login.Expect(PacketType::protocol_C2S_HpInfo_Recv).GetSequenceNumber(), 2);
    EXPECT_EQ(login.Expect(PacketType::protocol_C2S_Logout_Recv).GetSequenceNumber(), 0);

    login.Push(S2C_HpInfo_Send, 1, 1);
    game.RunSeconds(1);
    EXPECT_EQ(login.Pending(), Names{});
    EXPECT_TRUE(PacketManager::Instance->IsWaitPacketType(PacketType::protocol_C2S_TutorialSkip_Send));

    login.Push(Encode(S2C_Ping_Send), 2);
    game.RunSeconds(0.1);
    EXPECT_EQ(login.Pending(), Names{"C2S_TutorialSkip"});
    EXPECT_FALSE(PacketManager::Instance->IsWaitPacketType(PacketType::protocol_C2S_HpInfo_Send));
    EXPECT_TRUE(IsBusy());
    login.Push(Encode(S2C_Ping_Send), 3);
    EXPECT_FALSE(IsBusy());
}

TEST_F(PacketManagerTest, ANoticeWhileNothingWaitsHidesTheBusyOverlay) {
    WaitUI::Show();
    PushKicks({0});
    EXPECT_FALSE(IsBusy());
}

TEST_F(PacketManagerTest, AMinuteWithoutAReplyDropsTheQueueButALateReplyIsStillHandled) {
    KickListener& listener = AddListener();
    Network::Request(C2S_HpInfo_Send);
    Network::Request(C2S_TutorialSkip_Send);
    game.RunSeconds(59.5);
    EXPECT_FALSE(IsPopupOpen());
    game.RunSeconds(0.6);
    EXPECT_TRUE(ShowsDisconnectionBox());
    EXPECT_FALSE(IsBusy());

    login.Expect(VOSK_MESSAGE(C2S_HpInfo));
    login.Reply(S2C_Kick_Send, 4);
    EXPECT_EQ(listener.results, std::vector{4});
    Network::Request(C2S_Tutorial_Send);
    game.RunSeconds(1);
    EXPECT_EQ(login.Pending(), Names{"C2S_Tutorial"});
}

TEST_F(PacketManagerTest, AConnectRequestReplacesAnOlderOneAndGoesFirst) {
    Network::Request(C2S_Connect_LoginServer_Send, kProtocolVersion, "ann", "", "", 3);
    Network::Request(C2S_HpInfo_Send);
    ConnectToLogin();
    login.ClearPending();

    Network::Request(C2S_Connect_GameServer_Send, kProtocolVersion, "ann", "", 7);
    login.Expect(VOSK_MESSAGE(C2S_Connect_GameServer));
    login.Reply(S2C_Ping_Send);
    game.RunSeconds(1);
    EXPECT_EQ(login.Pending(), Names{"C2S_HpInfo"});
}

TEST_F(PacketManagerTest, NothingOfTheLastLoginIsSentUnderTheNext) {
    Network::Request(C2S_Coupon_Use_Send, "secret");
    Network::Instance->ChangeStep(Step::eCDNDownLoadComplete);
    EXPECT_FALSE(IsBusy());
    ConnectToLogin();
    login.ClearPending();
    Network::Request(C2S_HpInfo_Send);
    game.RunSeconds(1);
    EXPECT_EQ(login.Pending(), Names{"C2S_HpInfo"});
}

TEST_F(PacketManagerTest, TheFirstLivingRegistrationWinsAndStartsRunBetweenMessages) {
    KickListener &first = AddListener(), &ignored = AddListener();
    KickListener *afterRemoval = nullptr, *afterDeath = nullptr;
    first.then = [&] {
        PacketManager::Instance->RemovePacket(PacketType::protocol_S2C_Kick_Send);
        afterRemoval = &AddListener();
    };
    PushKicks({1, 2});
    EXPECT_EQ(first.results, std::vector{1});
    EXPECT_TRUE(ignored.results.empty());
    EXPECT_EQ(TakeErrors("S2C_Kick is handled by KickListener already, so the handler of KickListener would never run"),
              1);
    EXPECT_EQ(afterRemoval->results, std::vector{2});

    afterRemoval->Object().DestroyNow();
    PushKicks({3});
    afterDeath = &AddListener();
    PushKicks({4});
    EXPECT_EQ(afterDeath->results, std::vector{4});
}

/// Registers for a message that the game handles elsewhere too, saying so.
class SharedKickListener : public Component {
    VOSK_COMPONENT(SharedKickListener, Component)

public:
    void OnStart() override { VOSK_HANDLE_SHARED(S2C_Kick); }

    std::vector<int> results;

private:
    void Recv_S2C_Kick(int16_t result) { results.push_back(result); }
};

void SharedKickListener::Declare(ClassInfo&) {}

// Any error line fails the test, so these pairs are quiet.
TEST_F(PacketManagerTest, ARegistrationThatSaysItSharesTheMessageIsPassedOverQuietly) {
    KickListener& first = AddListener();
    SharedKickListener& shared = SceneObject::Create("Shared").Add<SharedKickListener>();
    PushKicks({1});
    EXPECT_EQ(first.results, std::vector{1});
    EXPECT_TRUE(shared.results.empty());

    // A shared registration that comes first wins, and the plain one after it is expected.
    first.Object().DestroyNow();
    SharedKickListener& sharedFirst = SceneObject::Create("Shared").Add<SharedKickListener>();
    game.RunFrames(1);
    KickListener& plain = AddListener();
    PushKicks({2});
    EXPECT_EQ(sharedFirst.results, std::vector{2});
    EXPECT_TRUE(plain.results.empty());
    EXPECT_TRUE(shared.results.empty());
}

TEST_F(PacketManagerTest, AFailingHandlerLosesOnlyItsOwnMessage) {
    KickListener& listener = AddListener();
    listener.then = [] { throw std::runtime_error("handler fault"); };
    PushKicks({1, 2});
    game.RunFrames(2);
    EXPECT_EQ(listener.results, (std::vector{1, 2}));
    EXPECT_EQ(TakeErrors("handler fault"), 1);
}

TEST_F(PacketManagerTest, MessagesWaitWhileASceneLoads) {
    KickListener& listener = AddListener();
    listener.then = [] { LoadingUI::Instance->_isLoading = true; };
    PushKicks({1, 2});
    PushKicks({3});
    login.Disconnect();
    game.RunFrames(3);
    EXPECT_EQ(listener.results, std::vector{1});
    LoadingUI::Instance->_isLoading = false;
    game.RunFrames();
    EXPECT_EQ(listener.results, (std::vector{1, 2, 3}));
}

TEST_F(PacketManagerTest, AHandlerThatReconnectsDiscardsTheOldStream) {
    KickListener& listener = AddListener();
    listener.then = [this] { Network::Instance->ConnectLoginServer(Entry(login.Port())); };
    PushKicks({1, 2});
    game.RunFrames(2);
    PushKicks({3});
    EXPECT_EQ(listener.results, (std::vector{1, 3}));
}

}  // namespace
}  // namespace vosk::test
