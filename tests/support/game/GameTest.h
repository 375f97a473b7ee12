#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "sandbox/Director.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/Journey.h"
#include "tests/support/game/ScriptedServer.h"
#include "wire/CharacterStatsInfo.h"
#include "wire/LightUserCharacterInfo.h"
#include "wire/UserCharacterInfo.h"

namespace vosk::sandbox {
struct Player;
}

namespace vosk::test {

/// A request as the sandbox got it: its type, its sequence number (0 when sent at once) and its bytes.
struct HeardRequest {
    PacketType type;
    int32_t sequence;
    CPacket packet;
};

/// The whole client against the sandbox. A test begins with `ReachTitle()` or `EnterWorld()`.
class SandboxGameTest : public testing::Test {
protected:
    SandboxGameTest();

    void ReachTitle() { test::ReachTitle(game); }
    /// Returns once the requests of the entry have been answered.
    void EnterWorld(const NewCharacter& character = {});
    /// Runs until no request has waited for its reply for a while: what the sandbox sends unasked may lead the
    /// client to ask more behind the busy overlay, which would take the next tap.
    void WaitForReplies();
    /// Companions and items that the player gets register in the collection books on their own; a collection that they
    /// complete announces itself above every window until the player closes the notice. Closes them all, once the
    /// replies have come.
    void CloseCollectionNotices();
    void PutQuestsAside() { test::PutQuestsAside(game); }
    /// Keeps each request that the sandbox gets on the game connection in `heard`, in order.
    void HearGameRequests(std::vector<CPacket>& heard);
    /// The same, with each request's type and sequence number.
    void HearGameRequests(std::vector<HeardRequest>& heard);
    /// The sandbox's record of the character that is playing.
    sandbox::Player* MyPlayer();
    /// The text of the toast that shows, or "" when none does; when one shows, runs `seconds` so that it has gone.
    std::string TakeToasts(double seconds = 2.2) { return test::TakeToasts(game, seconds); }

    GameHarness game;
    Ui& ui = game.ui;
};

/// A new character in the sandbox, past the quest line's greeting, whose game requests the test reads as the sandbox
/// got them.
class SandboxJourney : public SandboxGameTest {
protected:
    void SetUp() override;

    /// The game requests of that type that have not been taken yet, each checked to carry `bodySize` bytes; they are
    /// taken.
    std::vector<CPacket> Heard(PacketType type, size_t bodySize) { return TakeRequests(heard, type, bodySize); }
    /// The fields of the one request of the reader's type; the requests of that type are taken.
    template <class... Fields>
    std::tuple<Fields...> Sent(PacketType type, void (*reader)(CPacket&, Fields&...), size_t bodySize) {
        std::vector<CPacket> found = Heard(type, bodySize);
        EXPECT_EQ(found.size(), 1u) << static_cast<int>(type);
        if (found.empty()) return {};
        return Decode(reader, found[0]);
    }

    std::vector<CPacket> heard;
    /// The sandbox's record of the character.
    sandbox::Player* me = nullptr;
};

/// The same, with the director on the character.
class DirectedJourney : public SandboxJourney {
protected:
    void SetUp() override;

    std::optional<sandbox::Director> director;
};

/// The whole client against servers that the test plays; the sandbox only serves the content.
///
///     me._gold = 500;
///     Answer(PacketType::protocol_C2S_ItemInven_Send, Encode(PacketHelper::S2C_ItemInven_Send, items));
///     EnterWorld();
///     ui.Tap("Btn_Equip");
///     auto [itemUID] = server.Expect(VOSK_MESSAGE(C2S_Item_Equip));
class ScriptedGameTest : public testing::Test {
protected:
    ScriptedGameTest();

    void ReachTitle() { test::ReachTitle(game); }
    /// Logs in from the title, to an account with these characters.
    void LogIn(const std::vector<LightUserCharacterInfo>& characters, uint8_t openSlots = 3);
    /// Answers the entry with `me`, `stats` and empty lists. Returns with nothing pending and no request waiting.
    void EnterWorld();
    /// Serves until the login that follows the first world load completes, for 300 frames at most.
    void ServeUntilLoggedIn();
    /// Enters the world, serves until the login completes and the client settles, and closes the first quest's
    /// dialogue.
    void EnterUntilLoggedIn();
    /// Logs in from the start to an account with `me` alone, and enters the world with it.
    void EnterAsListed() {
        ReachTitle();
        LogIn({ListEntry()});
        EnterWorld();
    }
    /// The reply that `Serve` gives to every request of this type.
    void Answer(PacketType request, CPacket reply) { _answers.insert_or_assign(request, std::move(reply)); }
    /// Takes every pending message of `server`, and answers or at least releases each request.
    void Serve();
    /// Serves until the client has been quiet for a while.
    void Settle();
    /// `me`, as the character list shows it.
    LightUserCharacterInfo ListEntry() const;
    /// The text of the toast that shows, or "" when none does; when one shows, runs `seconds` so that it has gone.
    std::string TakeToasts(double seconds = 2.2) { return test::TakeToasts(game, seconds); }

    /// A knight of level 10 in the town.
    UserCharacterInfo me;
    CharacterStatsInfo stats;
    /// The names of the messages that `Serve` has taken, oldest first.
    std::vector<std::string> served;

    GameHarness game;
    Ui& ui = game.ui;
    /// The login server, and then the game server.
    ScriptedServer server{[this] { game.RunFrames(); }};
    ScriptedServer chat{[this] { game.RunFrames(); }};

private:
    CPacket LoginReply(const std::vector<LightUserCharacterInfo>& characters, uint8_t openSlots) const;
    std::optional<CPacket> ReplyTo(const CPacket& request) const;

    std::map<PacketType, CPacket> _answers;
};

/// The sample game's configuration file as the sandbox serves it, with `loginPort` for every server.
std::string SampleConfiguration(GameHarness& game, uint16_t loginPort);
inline constexpr const char* kConfigurationPath = "p2elive/Vosk_Config.json";

}  // namespace vosk::test
