/*
 * Drives a whole Sandbox from outside, through scripted clients on its login, game and chat ports,
 * and checks result codes, pushed messages and dropped connections. A test starts with Login,
 * which leaves its connection in lobby; creating and deleting characters goes through that
 * connection, and Enter opens game with the token given at login. Clients step the sandbox while
 * they talk, but the manual clock moves only where a test advances it. The last test needs no
 * sandbox and checks UnplayedAnswer by itself.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Unplayed.h"
#include "social/chat/ChattingTypeEnum.h"
#include "tests/support/game/ScriptedPeer.h"
#include "wire/ConnectionEnums.h"
#include "wire/ConnectionMessages.h"
#include "wire/SocialMessages.h"
#include "wire/TradeMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;
using test::ScriptedClient;
using Characters = std::vector<LightUserCharacterInfo>;

class SandboxTest : public testing::Test {
protected:
    SandboxTest() { Clock::UseManual(1'700'000'000); }

    // The callback steps the sandbox from within the client, so the test needs no second thread
    // for the server. It captures this, so a client must not outlive the fixture.
    std::unique_ptr<ScriptedClient> Connect(uint16_t port) {
        return std::make_unique<ScriptedClient>(port, [this] { sandbox.Step(); });
    }

    // Replaces lobby, so later creation and deletion requests speak for the account that logged in
    // last. The token is the id with "-token" behind it, and Enter and EnterChat must pass the
    // same text as sign.
    auto Login(const std::string& id, size_t server = 0, int32_t version = kProtocolVersion) {
        lobby = Connect(sandbox.LoginPort(server));
        lobby->Request(C2S_Connect_LoginServer_Send, version, id, id + "-token", "device", 3);
        return lobby->Expect(VOSK_MESSAGE(S2C_Connect_LoginServer));
    }

    std::tuple<int16_t, Characters> Create(const std::string& id, int32_t classID, const std::string& nickname) {
        lobby->Request(C2S_CreateCharacter_Send, id, classID, nickname);
        return lobby->Expect(VOSK_MESSAGE(S2C_CreateCharacter));
    }

    // Meant for an account without characters: it returns the first entry of the list in the
    // reply, and at(0) throws if that list is empty. lobby stays logged in as id afterwards.
    int64_t NewPlayer(const std::string& id) {
        Login(id);
        return std::get<Characters>(Create(id, 1, id)).at(0)._chrUID;
    }

    // Returns the result code, 0 for admitted. The connection stays in game, admitted or refused,
    // until the next call replaces it.
    int Enter(const std::string& id, const std::string& sign, int64_t chrUID) {
        game = Connect(sandbox.GamePort());
        game->Request(C2S_Connect_GameServer_Send, kProtocolVersion, id, sign, chrUID);
        return std::get<0>(game->Expect(VOSK_MESSAGE(S2C_Connect_GameServer)));
    }

    // The connection is local and closes on return, so a test that wants to talk in chat has to
    // connect by itself.
    int EnterChat(const std::string& id, const std::string& sign, int64_t chrUID) {
        const auto chat = Connect(sandbox.ChatPort());
        chat->Push(C2S_Connect_ChattingServer_Send, id, sign, chrUID);
        return std::get<0>(chat->Expect(VOSK_MESSAGE(S2C_Connect_ChattingServer)));
    }

    // Declared before the clients so that it is destroyed after them, since their callbacks step
    // it.
    Sandbox sandbox;
    std::unique_ptr<ScriptedClient> lobby, game;
};

TEST_F(SandboxTest, ALoginNamesTheServersAndListsThatServersCharacters) {
    EXPECT_EQ(std::get<0>(Login("ann", 0, 1007)), 1);
    NewPlayer("ann");
    EXPECT_TRUE(std::get<Characters>(Login("ann", 1)).empty());

    const auto [result, id, loginType, servers, characters, slots, blockEnd] = Login("ann");
    EXPECT_EQ(std::tie(result, id, loginType), std::tuple(0, "ann", 3));
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(std::pair(+servers[0]._eType, uint16_t(servers[0]._port)), std::pair(1, sandbox.GamePort()));
    EXPECT_EQ(std::pair(+servers[1]._eType, uint16_t(servers[1]._port)), std::pair(2, sandbox.ChatPort()));
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0]._nickName, "ann");
}

TEST_F(SandboxTest, CreationFollowsTheNicknameAndSlotRules) {
    NewPlayer("bob");
    Login("ann");
    // The rows build on each other: three creations succeed and fill ann's slots, so "fourth" gets
    // 4. "BOB" collides with bob although the case differs, and a request for bob's account over
    // ann's connection gets 6. Four Hangul syllables pass at 12 bytes of UTF-8 while nine digits
    // get 7, so length is not counted in bytes.
    const std::tuple<const char*, int, const char*, int> attempts[] = {
        {"ann", 1, "BOB", 1}, {"ann", 1, "a b", 2},   {"ann", 1, "", 7},         {"ann", 1, "123456789", 7},
        {"ann", 4, "a", 6},   {"bob", 1, "a", 6},     {"ann", 1, "가나다라", 0}, {"ann", 2, "12345678", 0},
        {"ann", 3, "c", 0},   {"ann", 1, "fourth", 4}};
    for (const auto& [id, classID, nickname, result] : attempts) {
        EXPECT_EQ(std::get<0>(Create(id, classID, nickname)), result) << nickname;
    }
}

TEST_F(SandboxTest, ADeletionWaitsAndCanBeCancelled) {
    const int64_t other = NewPlayer("bob"), own = NewPlayer("ann");
    const auto remove = [&](int64_t chrUID) {
        lobby->Request(C2S_Character_Delete_Send, chrUID);
        return std::get<0>(lobby->Expect(VOSK_MESSAGE(S2C_Character_Delete)));
    };
    EXPECT_EQ(remove(other), 3);
    EXPECT_EQ(remove(own), 0);
    EXPECT_EQ(remove(own), 2);
    EXPECT_NE(Enter("ann", "ann-token", own), 0);
    lobby->Request(C2S_Character_DeleteCancel_Send, own);
    // The wait lasts 60 seconds, as the 45 and 15 further down show, so 100 would have removed the
    // character had the cancellation not held.
    Clock::Advance(100);
    sandbox.Step();

    EXPECT_EQ(remove(own), 0);
    Clock::Advance(45);
    EXPECT_EQ(std::get<Characters>(Login("ann")).at(0)._deleteWaitSeconds, 15);
    Clock::Advance(15);
    sandbox.Step();
    EXPECT_TRUE(std::get<Characters>(Login("ann")).empty());
}

TEST_F(SandboxTest, GameAndChatAdmitOnlyTheOwnerWithTheLatestToken) {
    const int64_t other = NewPlayer("bob"), own = NewPlayer("ann");
    EXPECT_EQ(Enter("ann", "bob-token", own), 9);
    EXPECT_EQ(Enter("ann", "ann-token", other), 9);
    // game is now the connection refused last. Its request brings no character info, just the
    // ping.
    game->Request(C2S_CharacterInfo_Send);
    EXPECT_EQ(game->Pending(), std::vector<std::string>{"S2C_Ping"});

    EXPECT_EQ(Enter("ann", "ann-token", own), 0);
    EXPECT_NE(EnterChat("ann", "bob-token", own), 0);
    EXPECT_NE(EnterChat("ann", "ann-token", other), 0);
    EXPECT_EQ(EnterChat("ann", "ann-token", own), 0);

    // A new login for the same account ends the running game session, and the client hears the
    // reason before the connection closes.
    Login("ann");
    game->Expect(VOSK_MESSAGE(S2C_LoginOtherDevice));
    EXPECT_FALSE(game->IsConnected());
}

TEST_F(SandboxTest, EveryNumberedRequestIsAnsweredWithItsNumber) {
    Enter("ann", "ann-token", NewPlayer("ann"));
    int32_t number = 100;
    for (const MessageInfo& message : AllMessages()) {
        if (!message.name.starts_with("C2S_")) continue;
        CPacket zeros;
        // One connection serves the whole loop, so a request that ended the session would fail the
        // ones after it.
        game->Push(message.transcribe(zeros), ++number);
        EXPECT_NO_THROW(game->ExpectAnswerTo(number)) << message.name;
    }
}

TEST_F(SandboxTest, GarbageDropsOnlyItsSender) {
    Enter("ann", "ann-token", NewPlayer("ann"));
    const std::vector<uint8_t> garbage[] = {{3, 0, 0, 0, 0, 0, 0, 0, 0, 0},                             // too small
                                            {10, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0},                      // no message
                                            {10, 0, 3, 0, 0, 0, 0, 0, 0, 0},                            // no request
                                            {16, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}};  // endless text
    for (const auto& bytes : garbage) {
        // Each packet gets a fresh connection, so that a drop can be put down to that packet
        // alone.
        const auto vandal = Connect(sandbox.GamePort());
        vandal->PushBytes(bytes);
        EXPECT_FALSE(vandal->IsConnected());
    }
    game->Request(C2S_CharacterInfo_Send);
    EXPECT_EQ(std::get<0>(game->Expect(VOSK_MESSAGE(S2C_CharacterInfo)))._nickName, "ann");
}

TEST_F(SandboxTest, NoLogLineCarriesAPacketsBody) {
    std::vector<std::string> lines;
    // Restores the sink and the quiet mode even if an expectation throws. The sink writes into
    // lines, which is declared earlier and therefore still exists when this destructor runs.
    struct Listening {
        Debug::Sink previous;
        ~Listening() {
            Debug::SetVerbose(false);
            Debug::SetSink(previous);
        }
    } listening{Debug::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); })};
    Debug::SetVerbose(true);

    const int64_t chrUID = NewPlayer("ann");
    Enter("ann", "ann-token", chrUID);
    const auto chat = Connect(sandbox.ChatPort());
    chat->Push(C2S_Connect_ChattingServer_Send, "ann", "ann-token", chrUID);
    chat->Expect(VOSK_MESSAGE(S2C_Connect_ChattingServer));
    chat->Push(C2S_Chat_Send, uint8_t(ChattingTypeEnum::kChattingType_World), "my secret words");
    chat->Push(C2S_Chat_Whisper_Send, "nobody", "my secret words");
    game->ExpectAnswerTo(game->Request(C2S_BAccount_Link_Send, "ann-token", "ann-token"));
    // A request that the sandbox does not play is named in the log, and its body left out.
    game->ExpectAnswerTo(game->Request(C2S_RegisterPushKey_Send, uint8_t{1}, "ann-token", uint8_t{1}, uint8_t{0}));
    // The same request under the number of no message, and under that of a reply.
    for (const auto type : {uint16_t{0xFFFF}, static_cast<uint16_t>(FindMessage("S2C_Connect_GameServer")->type)}) {
        CPacket request;
        C2S_Connect_GameServer_Send(request, kProtocolVersion, "ann", "ann-token", chrUID);
        std::vector<uint8_t> bytes(request.getBuffer().begin(), request.getBuffer().end());
        // The type is stored in bytes 2 and 3, low byte first. Overwriting just these leaves the
        // token in the body, so the log is also checked for packets that get their sender dropped.
        bytes[2] = static_cast<uint8_t>(type);
        bytes[3] = static_cast<uint8_t>(type >> 8);
        const auto vandal = Connect(sandbox.GamePort());
        vandal->PushBytes(bytes);
        EXPECT_FALSE(vandal->IsConnected());
    }
    EXPECT_TRUE(chat->IsConnected());

    // Without a single line the search below would pass without having checked a thing.
    EXPECT_FALSE(lines.empty()) << "the sandbox tells what it does not play";
    // Strings travel as UTF-16.
    const auto wide = [](std::string_view text) {
        // Puts a zero byte behind each character, which is UTF-16 with the low byte first, and
        // right for ASCII text only: "ab" becomes a, 0, b, 0.
        std::string units;
        for (const char c : text) units += {c, '\0'};
        return units;
    };
    for (const std::string& line : lines) {
        for (const std::string& secret :
             {std::string("ann-token"), std::string("secret"), wide("ann-to"), wide("secr")})
            EXPECT_EQ(line.find(secret), line.npos) << line;
    }
}

TEST(Unplayed, IsARefusalOrAnEmptyListButNeverASuccess) {
    // Skips the first ten bytes of the answer. nullopt means that there is no answer at all, which
    // is not the same as an empty body.
    const auto body = [](std::string_view request) {
        const auto answer = UnplayedAnswer(*FindMessage(request));
        return answer ? std::optional(std::vector<int>(answer->getBuffer().begin() + 10, answer->getBuffer().end()))
                      : std::nullopt;
    };
    EXPECT_EQ(body("C2S_Coupon_Use"), (std::vector{127, 0}));
    EXPECT_EQ(body("C2S_ItemInven_Expand"), (std::vector{127, 0, 0, 0}));
    EXPECT_EQ(body("C2S_ItemInven"), (std::vector{0, 0, 72, 0}));
    // The numbered request test wants a reply to these as well, so it has to come from somewhere
    // other than UnplayedAnswer.
    for (const char* request : {"C2S_Unregist", "C2S_MagicDoll_Lock", "C2S_MagicDoll_DeComposition", "C2S_Logout"}) {
        EXPECT_EQ(body(request), std::nullopt) << request;
    }
}

}  // namespace
}  // namespace vosk::sandbox
