/*
 * Admits clients at the login, game and chat gates and answers the small queries of those already
 * inside. Signing in finds or creates the account, stores the sign that game and chat entry
 * present again, and tells the client both ports. Entering the game ties the session to a
 * character; entering chat borrows that character from the running game session, so the game has
 * to come first. Signing in or entering the game closes the account's earlier sessions in every
 * later stage, while entering chat replaces only the chat session.
 */
#include "engine/text/Dates.h"
#include "platform/Clock.h"
#include "sandbox/Events.h"
#include "sandbox/Sandbox.h"
#include "sandbox/families/CharacterList.h"
#include "sandbox/families/Families.h"
#include "sandbox/rules/Guild.h"
#include "sandbox/rules/Travel.h"
#include "wire/ConnectionEnums.h"
#include "wire/ConnectionMessages.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr uint8_t kChatAdmitted = 0, kChatRefused = 1;
constexpr int16_t kNoSuchCoupon = 2;

/// Closes the account's sessions in one stage; a client that is still there learns why.
void Evict(Sandbox& sandbox, const Account& account, Stage stage) {
    for (Session* session : sandbox.Sessions(stage)) {
        if (session->account != &account) continue;
        // The notice has to be sent before Close ends the session. Chat sessions are closed
        // without one.
        if (stage != Stage::kChat) session->Send(S2C_LoginOtherDevice_Send);
        session->Close();
    }
}

ServerInfo Describe(ServerTypeEnum type, uint16_t port) {
    // The message holds the port as a signed 16-bit number, so one above 32767 travels as a
    // negative with the same bits: 40000 becomes -25536.
    return {static_cast<int16_t>(type), "Sandbox", "127.0.0.1", static_cast<int16_t>(port)};
}

void Admit(Session& session, const std::string& id, const std::string& sign, int16_t loginType) {
    Sandbox& sandbox = session.sandbox;
    Account& account = sandbox.GetAccounts().FindOrCreate(id);
    // Must run before this session takes the account and the lobby stage below. Afterwards the
    // session would itself be among those to evict, and would be closed.
    for (Stage stage : {Stage::kLobby, Stage::kGame, Stage::kChat}) Evict(sandbox, account, stage);
    account.sign = sign;
    session.account = &account;
    session.stage = Stage::kLobby;
    // Ends the wait, so a later WaitInQueue finds no login to run. When the call comes from the
    // queue, id and sign refer to strings held by the queued function, which is why WaitInQueue
    // first moves it into a local.
    session.queuedLogin = nullptr;
    session.Reply(S2C_Connect_LoginServer_Send, 0, id, loginType,
                  {Describe(ServerTypeEnum::eGameServer, sandbox.GamePort()),
                   Describe(ServerTypeEnum::eChattingServer, sandbox.ChatPort())},
                  ListCharacters(account, session.server), account.characterSlots, 0);
    Events::Say("signed-in");
}

void Login(Session& session, int32_t version, const std::string& id, const std::string& sign, const std::string&,
           int16_t loginType) {
    // A refusal uses the same message as a successful sign-in, with empty lists and no slots. The
    // client tells the two apart by the first field, which is 0 in Admit.
    const auto refuse = [&](LoginServerResult result) {
        session.Reply(S2C_Connect_LoginServer_Send, static_cast<int16_t>(result), id, loginType, {}, {}, 0, 0);
    };
    if (version != kProtocolVersion) return refuse(LoginServerResult::eLoginServerConnect_VersionError);
    if (id.empty()) return refuse(LoginServerResult::eLoginServerConnect_InvalidToken);

    // A new account waits its turn; the client asks again until it is at the front.
    const int ahead = session.sandbox.LoginQueue();
    // An account that already exists goes straight in, however long the queue is.
    if (ahead > 0 && !session.sandbox.GetAccounts().Find(id)) {
        session.queueAhead = ahead;
        // Copies the strings, as the message's own are not kept until the turn comes. The session
        // is held by reference, which works because the function is stored in that very session.
        session.queuedLogin = [&session, id, sign, loginType] { Admit(session, id, sign, loginType); };
        return session.Reply(S2C_Connect_LoginWait_Send, ahead);
    }
    Admit(session, id, sign, loginType);
}

void WaitInQueue(Session& session) {
    // With no login waiting the answer is 0 and nobody is signed in.
    if (!session.queuedLogin) return session.Reply(S2C_Connect_LoginWait_Send, 0);
    // Each request moves the client up one place. From 3 ahead the answers are 2 and then 1, and
    // the third request signs it in, answered by Admit's message instead of a wait.
    if (--session.queueAhead > 0) return session.Reply(S2C_Connect_LoginWait_Send, session.queueAhead);
    // Keeps the sign-in alive while it runs, since it clears itself.
    const std::function<void()> admit = std::move(session.queuedLogin);
    admit();
}

void SearchCharacters(Session& session, const std::string& id, const std::string&, int16_t) {
    const Account* account = session.sandbox.GetAccounts().Find(id);
    // An unknown id is answered with an empty list, the same as an account without characters.
    session.Reply(S2C_Connect_LoginServer_SearchCharacter_Send,
                  account ? ListCharacters(*account, session.server) : std::vector<LightUserCharacterInfo>());
}

void EnterGame(Session& session, int32_t version, const std::string& id, const std::string& sign, int64_t chrUID) {
    const auto reply = [&](GameServerConnectResult result) {
        session.Reply(S2C_Connect_GameServer_Send, static_cast<int16_t>(result), 0);
    };
    if (version != kProtocolVersion) return reply(GameServerConnectResult::VersionError);
    Account* account = session.sandbox.GetAccounts().Authenticate(id, sign);
    Player* player = account ? account->FindPlayer(chrUID) : nullptr;
    // A failed authentication, a character the account does not have and one with a delete time
    // set all get the same answer.
    if (!player || player->deleteTime) return reply(GameServerConnectResult::eGameServerConnect_InvalidToken);

    // Waits until every check has passed, so a refused entry leaves the account's running sessions
    // alone. It comes before Connect so that the old game session is closed before the character
    // is tied to the new one.
    for (Stage stage : {Stage::kLobby, Stage::kGame, Stage::kChat}) Evict(session.sandbox, *account, stage);
    player->info._lastLoginTime = Clock::UnixSeconds();
    session.account = account;
    session.player = player;
    session.stage = Stage::kGame;
    Connect(session.GetWorld(), *player, session);
    // Goes ahead of the weekday and the guild relations, so the client knows it has been let in
    // before those arrive.
    reply(GameServerConnectResult::eSuccess);
    // The game server tells the weekday, and a member its guild's enemies and allies, of its own accord.
    session.Reply(S2C_ServerwDay_Send, DateTime::Now().DayOfWeek());
    TellGuildRelations(session.GetWorld(), *player);
}

/// Only a character that is in the game may chat.
void EnterChat(Session& session, const std::string& id, const std::string& sign, int64_t chrUID) {
    Account* account = session.sandbox.GetAccounts().Authenticate(id, sign);
    for (const Session* game : session.sandbox.Sessions(Stage::kGame)) {
        // The account is null when authentication fails. Game sessions have theirs set on entry,
        // so none matches, the loop ends without touching the null account, and the refusal below
        // is sent.
        if (game->account != account || game->player->info._chrUID != chrUID) continue;
        // Only an earlier chat session gives way. The game session must stay, as it supplies the
        // character that both sessions then share.
        Evict(session.sandbox, *account, Stage::kChat);
        session.account = account;
        session.player = game->player;
        session.stage = Stage::kChat;
        return session.Reply(S2C_Connect_ChattingServer_Send, kChatAdmitted);
    }
    session.Reply(S2C_Connect_ChattingServer_Send, kChatRefused);
}

void Ping(Session& session) { session.Reply(S2C_Ping_Send); }

void CheckHealth(Session& session) { session.Reply(S2C_HealthCheck_Send); }

void TellWeekday(Session& session) { session.Reply(S2C_ServerwDay_Send, DateTime::Now().DayOfWeek()); }

void TellCharacter(Session& session) { session.Reply(S2C_CharacterInfo_Send, session.player->info); }

void TellSettings(Session& session) { session.Reply(S2C_Character_Setting_Send, session.player->settings); }

// Stored without a reply, as is the anonymity setting below; the client sees the new value when it
// next asks for its settings.
void SetPartyInvite(Session& session, uint8_t type) { session.player->settings.partyInviteAgreeType = type; }

void SetAnonymous(Session& session, bool anonymous) { session.player->settings.isBroadcastAnonymous = anonymous; }

/// The sandbox hands out no coupons: every code is unknown.
void UseCoupon(Session& session, const std::string&) { session.Reply(S2C_Coupon_Use_Send, kNoSuchCoupon); }

}  // namespace

// The first argument of each route is the stage in which the message is accepted, so Ping needs a
// route for the game and another for chat.
VOSK_FAMILY(Connection) {
    VOSK_ROUTE(kLoginGate, C2S_Connect_LoginServer, Login);
    VOSK_ROUTE(kLoginGate, C2S_Connect_LoginWait, WaitInQueue);
    VOSK_ROUTE(kLoginGate, C2S_Connect_LoginServer_SearchCharacter, SearchCharacters);
    VOSK_ROUTE(kGameGate, C2S_Connect_GameServer, EnterGame);
    VOSK_ROUTE(kChatGate, C2S_Connect_ChattingServer, EnterChat);
    VOSK_ROUTE(kGame, C2S_Ping, Ping);
    VOSK_ROUTE(kChat, C2S_Ping, Ping);
    VOSK_ROUTE(kGame, C2S_HealthCheck, CheckHealth);
    VOSK_ROUTE(kGame, C2S_ServerwDay, TellWeekday);
    VOSK_ROUTE(kGame, C2S_CharacterInfo, TellCharacter);
    VOSK_ROUTE(kGame, C2S_Character_Setting, TellSettings);
    VOSK_ROUTE(kGame, C2S_Character_Setting_PartyInvite, SetPartyInvite);
    VOSK_ROUTE(kGame, C2S_Character_Setting_BroadcastAnonymous, SetAnonymous);
    VOSK_ROUTE(kGame, C2S_Coupon_Use, UseCoupon);
}

}  // namespace vosk::sandbox
