/*
 * Provides the fixtures for tests that run the whole client, either against the sandbox or against
 * a server scripted by the test. The sandbox fixtures record requests through a callback and wait
 * until the busy overlay stays away. The scripted fixture logs in, then answers pending requests
 * between frames: Serve takes them and ReplyTo picks each reply. Both kinds settle through
 * RunUntilQuiet, so that a test starts acting when the client has nothing outstanding.
 */
#include "tests/support/game/GameTest.h"

#include "engine/text/Utf.h"
#include "quests/steps/QuestProgressUI.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Session.h"
#include "ui/hud/MainUI.h"
#include "ui/notices/WaitUI.h"
#include "wire/Catalogue.h"
#include "wire/ConnectionEnums.h"
#include "wire/ConnectionMessages.h"
#include "wire/WorldMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {

namespace {

using namespace PacketHelper;
using enum PacketType;

/// Longer than the pauses between the requests that follow the loading of a map.
constexpr int kQuietFrames = 40;
// At 30 frames a second this is 30 seconds of game time.
constexpr int kMaxSettlingFrames = 900;

/// The replies to these have the next number, and their zeros mean "nothing".
constexpr PacketType kListRequests[] = {protocol_C2S_ItemInven_Send,
                                        protocol_C2S_Item_Collection_Info_Send,
                                        protocol_C2S_QuestInfo_Send,
                                        protocol_C2S_ScenarioQuestInfo_Send,
                                        protocol_C2S_Mission_List_Send,
                                        protocol_C2S_Achievement_List_Send,
                                        protocol_C2S_MagicDollInven_Send,
                                        protocol_C2S_MagicDollTempInven_Send,
                                        protocol_C2S_TransformCard_Inven_Send,
                                        protocol_C2S_TransformCard_TempInven_Send,
                                        protocol_C2S_MagicDoll_Collection_Info_Send,
                                        protocol_C2S_TransformCard_Collection_Info_Send,
                                        protocol_C2S_Skill_List_Send};

/// Runs frames until `isActive`, which is asked once in each, has said no for a while.
void RunUntilQuiet(GameHarness& game, const std::function<bool()>& isActive) {
    // One active frame sets the count back to zero, so 40 quiet frames in a row are needed, about
    // 1.3 seconds.
    for (int frames = 0, quiet = 0; quiet < kQuietFrames; ++frames) {
        if (frames == kMaxSettlingFrames) throw std::runtime_error("the client keeps sending requests");
        quiet = isActive() ? 0 : quiet + 1;
        game.RunFrames();
    }
}

}  // namespace

// The sandbox must be running, since its address replaces the one in the file. The replacements
// match literal text, so the sample file has to keep that exact spelling.
std::string SampleConfiguration(GameHarness& game, uint16_t loginPort) {
    const std::string text = Files::Read(sandbox::SandboxOptions::DefaultSite() / kConfigurationPath).value();
    return Replace(Replace(text, "\"port\": 8481", fmt::format("\"port\": {}", loginPort)), "http://127.0.0.1:8480/",
                   game.GetSandbox().Url());
}

SandboxGameTest::SandboxGameTest() {
    game.StartSandbox();
    SkipFirstStart(game);
}

void SandboxGameTest::EnterWorld(const NewCharacter& character) {
    test::EnterWorld(game, character);
    WaitForReplies();
}

void SandboxGameTest::WaitForReplies() {
    RunUntilQuiet(game, [] { return WaitUI::Instance->IsActive(); });
}

void SandboxGameTest::CloseCollectionNotices() {
    WaitForReplies();
    // Gives a notice time to open, and below gives the next one time to follow the one just
    // closed.
    game.RunFrames(2);
    while (Ui::IsShown("PopupMission")) {
        ui.Tap("PopupMission/Btn_Close");
        game.RunFrames(2);
    }
}

// The callback keeps a reference, so the vector must live as long as the sandbox can still get
// requests. There is one callback, so a later call replaces the earlier listener.
void SandboxGameTest::HearGameRequests(std::vector<CPacket>& heard) {
    game.GetSandbox().onRequest = [&heard](const sandbox::Session& session, const CPacket& request) {
        // Requests from other stages, such as the login, are left out.
        if (session.stage == sandbox::Stage::kGame) heard.emplace_back(request.getBuffer());
    };
}

void SandboxGameTest::HearGameRequests(std::vector<HeardRequest>& heard) {
    game.GetSandbox().onRequest = [&heard](const sandbox::Session& session, const CPacket& request) {
        if (session.stage == sandbox::Stage::kGame)
            heard.push_back({request.getType(), request.GetSequenceNumber(), CPacket(request)});
    };
}

void SandboxJourney::SetUp() {
    // Listening starts before the entry, so the requests made while entering are recorded too.
    HearGameRequests(heard);
    EnterWorld();
    PutQuestsAside();
    // Only possible after the entry, because the lookup uses the character UID that the client
    // then holds.
    me = MyPlayer();
    ASSERT_TRUE(me);
}

void DirectedJourney::SetUp() {
    SandboxJourney::SetUp();
    // A failed assertion in the base SetUp returns only from that function. Without this check a
    // null character would be dereferenced below.
    if (HasFatalFailure()) return;
    director.emplace(game.GetSandbox().GetWorld(), *me);
}

// Gives null when the sandbox has no such player, which SetUp checks.
sandbox::Player* SandboxGameTest::MyPlayer() {
    return game.GetSandbox().GetAccounts().FindPlayer(MyCharacterInfo::Instance->GetCharacterUID());
}

ScriptedGameTest::ScriptedGameTest() {
    game.StartSandbox();
    // The served configuration is replaced before the first start, so that the client is sent to
    // the scripted server for its login.
    game.GetSandbox().GetHost().Override(kConfigurationPath, SampleConfiguration(game, server.Port()));
    SkipFirstStart(game);

    // Only defaults: a test changes these fields before it enters the world, as the replies are
    // encoded from them on request.
    me._chrUID = 1001;
    me._userUID = 1;
    me._tableID = 1;
    me._nickName = "Aldric";
    me._chrLevel = 10;
    me._gold = 10'000;
    me._ruby = 500;
    me._itemInvenSize = 100;
    me._mapNum = 1;
    me._x = 32;
    me._z = 27;
    me._guildUID = -1;
    me._equipItem.fill(-1);
    stats._hp = stats._maxHp = 200;
    stats._mp = stats._maxMp = 50;
    stats._str = stats._dex = stats._con = stats._int = stats._wiz = 12;
}

// Built from `me` at the time of the call, so the list agrees with the character info sent later.
LightUserCharacterInfo ScriptedGameTest::ListEntry() const {
    return {._chrUID = me._chrUID,
            ._nickName = me._nickName,
            ._level = me._chrLevel,
            ._tableID = me._tableID,
            ._worldMapTID = me._mapNum,
            ._lastLoginTime = GameHarness::kStartDate};
}

CPacket ScriptedGameTest::LoginReply(const std::vector<LightUserCharacterInfo>& characters, uint8_t openSlots) const {
    const auto describe = [](ServerTypeEnum type, uint16_t port) {
        // The port field is signed. Port 50000 is stored as -15536, which has the same 16 bits.
        return ServerInfo{static_cast<int16_t>(type), "Scripted", "127.0.0.1", static_cast<int16_t>(port)};
    };
    return Encode(
        S2C_Connect_LoginServer_Send, 0, "account", 3,
        {describe(ServerTypeEnum::eGameServer, server.Port()), describe(ServerTypeEnum::eChattingServer, chat.Port())},
        characters, openSlots, 0);
}

void ScriptedGameTest::LogIn(const std::vector<LightUserCharacterInfo>& characters, uint8_t openSlots) {
    ReachTitle();
    ui.Tap("Btn_Start");
    // The reply carries the sequence number of the request, by which the client matches the two.
    server.Push(LoginReply(characters, openSlots),
                server.Expect(protocol_C2S_Connect_LoginServer_Send).GetSequenceNumber());
    game.RunSeconds(0.6);
}

// The order matters: a reply set through Answer comes first and can replace any default, the login
// included.
std::optional<CPacket> ScriptedGameTest::ReplyTo(const CPacket& request) const {
    const PacketType type = request.getType();
    if (const auto answer = _answers.find(type); answer != _answers.end()) return answer->second;
    if (type == protocol_C2S_Connect_LoginServer_Send) return LoginReply({ListEntry()}, 3);
    if (type == protocol_C2S_Connect_GameServer_Send) return Encode(S2C_Connect_GameServer_Send, 0, 0);
    if (type == protocol_C2S_CharacterInfo_Send) return Encode(S2C_CharacterInfo_Send, me);
    if (type == protocol_C2S_CharacterStatsInfo_Send) return Encode(S2C_CharacterStatsInfo_Send, stats);
    if (std::ranges::count(kListRequests, type) > 0) {
        CPacket empty;
        // Relies on each listed request being followed directly by its reply in PacketType. The
        // packet has no body.
        empty.setType(static_cast<PacketType>(static_cast<int>(type) + 1));
        return empty;
    }
    // Any other request with a sequence number is answered with a ping, just to release the wait
    // for it. Number 0 expects no reply and gets none.
    return request.GetSequenceNumber() != 0 ? std::optional(Encode(S2C_Ping_Send)) : std::nullopt;
}

void ScriptedGameTest::Serve() {
    for (const CPacket& request : server.TakePending()) {
        // Recorded whether or not a reply follows.
        served.push_back(MessageName(request.getType()));
        if (auto reply = ReplyTo(request)) server.Push(std::move(*reply), request.GetSequenceNumber());
    }
}

void ScriptedGameTest::Settle() {
    RunUntilQuiet(game, [this] {
        // Read before Serve, so a wait that this pass answers still counts as activity.
        const bool isWaiting = WaitUI::Instance->IsActive();
        Serve();
        return isWaiting;
    });
    // Drops what is left over, so that a later Expect sees only what the test itself causes.
    server.ClearPending();
}

void ScriptedGameTest::EnterWorld() {
    // Serve is passed along because nothing else answers the requests made during the entry.
    test::EnterWorld(game, {}, [this] { Serve(); });
    Settle();
}

void ScriptedGameTest::ServeUntilLoggedIn() {
    // Stops silently after 300 frames, 10 seconds of game time, so a caller that depends on the
    // login has to check it.
    for (int frame = 0; frame < 300 && !MainUI::Instance->IsLogin; ++frame) {
        Serve();
        game.RunFrames();
    }
}

void ScriptedGameTest::EnterUntilLoggedIn() {
    EnterWorld();
    ServeUntilLoggedIn();
    // Completing the login can set off further requests, so the client is settled a second time.
    Settle();
    if (QuestProgressUI::Instance->IsActive()) QuestProgressUI::Instance->Hide();
}

}  // namespace vosk::test
