/*
 * Checks who hears a chat line: players nearby, everyone, one other player or a party. Each player
 * has a game connection, made by Visit, and a separate chat connection, opened by Chat, which must
 * be made before lines can be read for that player. A test pushes a line on one connection and
 * reads the next message on each listener's chat connection. To show that someone heard nothing,
 * it runs the sandbox a little longer and expects no pending messages.
 */
#include "sandbox/rules/Party.h"
#include "social/chat/ChattingTypeEnum.h"
#include "tests/sandbox/PlayTest.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;
using enum ChattingTypeEnum;

/// Players in the field with their chat connections.
class ChatPlay : public PlayTest {
protected:
    test::ScriptedClient& Chat(Visitor& visitor) {
        // The client gets a callback that runs the sandbox by one frame, so the server can move on
        // while a reply is awaited.
        test::ScriptedClient& chat = _chats.emplace_back(sandbox.ChatPort(), [this] { Run(kFrameSeconds); });
        const UserCharacterInfo& info = visitor.player.info;
        chat.Push(C2S_Connect_ChattingServer_Send, info._nickName, "", info._chrUID);
        // The first field of the reply is the result, and 0 means the connection was accepted.
        EXPECT_EQ(std::get<0>(chat.Expect(VOSK_MESSAGE(S2C_Connect_ChattingServer))), 0);
        return chat;
    }

    /// The channel, speaker and text of the next line.
    static std::tuple<int, std::string, std::string> Heard(test::ScriptedClient& chat) {
        // All nine fields have to be named to unpack the message; only the first three are
        // compared.
        const auto [type, nick, text, kr, cn, en, th, vn, id] = chat.Expect(VOSK_MESSAGE(S2C_Chat));
        return {type, nick.Text(), text.Text()};
    }

private:
    // A list, because the tests hold references to earlier clients while more are added, and a
    // vector could move them.
    std::list<test::ScriptedClient> _chats;
};

TEST_F(ChatPlay, NormalLinesReachThoseNearbyAndWorldLinesEveryone) {
    test::ScriptedClient& ann = Chat(Visit("Ann"));
    // Five cells from Ann on the same map, while Cid stands in town on another.
    test::ScriptedClient& bob = Chat(Visit("Bob", kArcher, kField, {kMeadow.x + 5, kMeadow.z}));
    test::ScriptedClient& cid = Chat(Visit("Cid", kKnight, kTown, world.GetMap(kTown).start));

    ann.Push(C2S_Chat_Send, uint8_t(kChattingType_Normal), "hello");
    EXPECT_EQ(Heard(ann), std::tuple(0, "Ann", "hello"));
    EXPECT_EQ(Heard(bob), std::tuple(0, "Ann", "hello"));
    bob.Push(C2S_Chat_Send, uint8_t(kChattingType_World), "anyone?");
    // Expecting this as Cid's very next line also shows that Ann's "hello" never reached the town.
    EXPECT_EQ(Heard(cid), std::tuple(1, "Bob", "anyone?"));
    EXPECT_EQ(Heard(ann), std::tuple(1, "Bob", "anyone?"));
    EXPECT_EQ(Heard(bob), std::tuple(1, "Bob", "anyone?"));
    Run(0.5);
    EXPECT_EQ(cid.Pending(), std::vector<std::string>());
}

TEST_F(ChatPlay, AWhisperReachesBothEndsOrSaysWhyNot) {
    test::ScriptedClient& ann = Chat(Visit("Ann"));
    test::ScriptedClient& bob = Chat(Visit("Bob", kArcher));
    // In the game but without a chat connection, which the whisper below reports as logged out.
    Visit("Dee");

    // The name is typed in lower case, and the reply carries it as "Bob": the lookup ignores case.
    ann.Push(C2S_Chat_Whisper_Send, "bob", "psst");
    // The sender gets the same message as the receiver, with result 0.
    for (test::ScriptedClient* end : {&ann, &bob}) {
        const auto reply = end->Expect(VOSK_MESSAGE(S2C_Chat_Whisper));
        EXPECT_EQ(std::tuple(std::get<0>(reply), std::get<1>(reply), std::get<2>(reply), std::get<3>(reply)),
                  std::tuple(int16_t(0), "Ann", "Bob", "psst"));
    }
    for (const auto& [to, result] : {std::pair{"Ann", kChat_Whisper_Result_DontSelf},
                                     {"Nobody", kChat_Whisper_Result_NotFound},
                                     {"Dee", kChat_Whisper_Result_Logout}}) {
        ann.Push(C2S_Chat_Whisper_Send, to, "psst");
        EXPECT_EQ(std::get<0>(ann.Expect(VOSK_MESSAGE(S2C_Chat_Whisper))), result) << to;
    }
}

TEST_F(ChatPlay, PartyLinesReachTheMembersOnly) {
    Visitor& annVisit = Visit("Ann");
    Visitor& bobVisit = Visit("Bob", kArcher);
    test::ScriptedClient& ann = Chat(annVisit);
    test::ScriptedClient& bob = Chat(bobVisit);
    test::ScriptedClient& cid = Chat(Visit("Cid"));
    Parties& parties = sandbox.GetParties();
    parties.Create(annVisit.player, 0);
    ASSERT_EQ(parties.Invite(annVisit.player, "Bob"), InviteResult::kSuccess);
    // Create has set Ann's party id by now, and Bob's answer needs it to name the party he joins.
    ASSERT_EQ(parties.Answer(bobVisit.player, annVisit.player.partyUID, true), AnswerResult::kAccept);

    // Party lines are sent on the game connection, unlike the other kinds, but still arrive on the
    // chat connection, as channel 4.
    bobVisit.Push(C2S_Chat_Party_Send, "to the party");
    EXPECT_EQ(Heard(ann), std::tuple(4, "Bob", "to the party"));
    EXPECT_EQ(Heard(bob), std::tuple(4, "Bob", "to the party"));
    Run(0.5);
    EXPECT_EQ(cid.Pending(), std::vector<std::string>());
}

}  // namespace
}  // namespace vosk::sandbox
