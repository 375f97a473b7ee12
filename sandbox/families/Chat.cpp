/*
 * Routes what players say to those who should hear it: nearby players, the whole world, one
 * receiver or a party. Lines are sent as notices to the listeners' chat connections, whichever
 * connection they came in on. Whispers also serve as a console, as those to a duelist start a
 * challenge and those to the townsperson may carry guild or siege commands. The block list is kept
 * on the player and edited here.
 */
#include "sandbox/Player.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Townsperson.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "sandbox/rules/BlackList.h"
#include "sandbox/rules/Guild.h"
#include "sandbox/rules/GuildManagement.h"
#include "sandbox/rules/GuildMembers.h"
#include "sandbox/rules/Map.h"
#include "sandbox/rules/Party.h"
#include "sandbox/rules/Pvp.h"
#include "sandbox/rules/Siege.h"
#include "social/chat/ChattingTypeEnum.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;
using enum ChattingTypeEnum;

/// As far as a client sees.
constexpr int kHearingRange = 20;

/// The sandbox translates nothing: every translation is left empty, and the client shows the original.
void Tell(Session& listener, ChattingTypeEnum type, const std::string& speaker, const std::string& text) {
    listener.Send(S2C_Chat_Send, static_cast<uint8_t>(type), speaker, text, "", "", "", "", "", "");
}

// Without a map a listener hears nothing, even if the speaker has none either. Speakers hear
// themselves, at distance 0.
bool Hears(const Player& listener, const Player& speaker) {
    return listener.map && listener.map == speaker.map && Distance(listener.cell, speaker.cell) <= kHearingRange;
}

// Nothing here calls `Reply`, so `Session::Handle` returns the request's number with a ping.
void Say(Session& session, uint8_t chattingType, const std::string& charString) {
    const Player& speaker = *session.player;
    // The byte comes from the client and may hold any value. A type not listed below reaches
    // nobody.
    const auto type = static_cast<ChattingTypeEnum>(chattingType);
    for (Session* listener : session.sandbox.Sessions(Stage::kChat)) {
        const bool hears = type == kChattingType_World ||
                           (type == kChattingType_Normal && Hears(*listener->player, speaker)) ||
                           (type == kChattingType_Whisper && listener == &session);
        if (hears) Tell(*listener, type, speaker.info._nickName, charString);
    }
}

// Null when the player has no open chat connection, even if the character itself is in the game.
Session* ChatSessionOf(Sandbox& sandbox, const Player& player) {
    for (Session* session : sandbox.Sessions(Stage::kChat)) {
        if (session->player == &player) return session;
    }
    return nullptr;
}

// The cases are tried in order: a duelist, an unknown name, oneself, the townsperson, then a
// player with or without a chat connection. Each ends the request.
void Whisper(Session& session, const std::string& receiverNickName, const std::string& charString) {
    const std::string& sender = session.player->info._nickName;
    // The sender and the text are the same in each answer; only the target connection, the result
    // and the receiver's name vary.
    const auto answer = [&](Session& to, Chat_Whisper_Result result, const std::string& receiver) {
        to.Send(S2C_Chat_Whisper_Send, result, sender, receiver, charString, "", "", "", "", "", "");
    };
    const Player* receiver = session.sandbox.GetAccounts().FindPlayer(receiverNickName);
    // Duelists are looked up only when no account has a character of that name, so a player's
    // character comes first.
    if (Player* duelist = receiver ? nullptr : FindDuelist(session.GetWorld(), receiverNickName)) {
        answer(session, kChat_Whisper_Result_Success, duelist->info._nickName);
        return Challenge(session.GetWorld(), *duelist, *session.player, charString);
    }
    if (!receiver) return answer(session, kChat_Whisper_Result_NotFound, receiverNickName);
    if (receiver == session.player) return answer(session, kChat_Whisper_Result_DontSelf, receiverNickName);
    // The scripted mark alone is not enough: the townsperson must exist, as it gives the reply
    // below.
    if (Townsperson* townsperson = session.sandbox.GetTownsperson(); townsperson && receiver->isScripted) {
        answer(session, kChat_Whisper_Result_Success, receiver->info._nickName);
        // Each parser gets the text only if those before it returned false, so one whisper runs at
        // most one command. The siege parser comes last and its result is not needed.
        if (!PlayGuildCommand(session.GetWorld(), *session.player, charString)) {
            if (!PlayGuildMemberCommand(session.GetWorld(), *session.player, charString)) {
                if (!PlayGuildManagementCommand(session.GetWorld(), *session.player, charString)) {
                    PlaySiegeCommand(session.GetWorld(), charString);
                }
            }
        }
        // The greeting follows whether or not the text was a command.
        return townsperson->Whispered(session);
    }
    Session* listener = ChatSessionOf(session.sandbox, *receiver);
    // From here on the name comes from the found character, not from what the sender typed.
    if (!listener) return answer(session, kChat_Whisper_Result_Logout, receiver->info._nickName);
    // Both sides get the same message: the sender sees the line as delivered, and the listener
    // receives it.
    answer(session, kChat_Whisper_Result_Success, receiver->info._nickName);
    answer(*listener, kChat_Whisper_Result_Success, receiver->info._nickName);
}

/// Party lines come over the game connection and go out over the members' chat connections.
void SayToParty(Session& session, const std::string& charString) {
    Sandbox& sandbox = session.sandbox;
    // A player without a party finds none, and the line is dropped without an error.
    const Party* party = sandbox.GetParties().Find(session.player->partyUID);
    if (!party) return;
    // The speaker is not left out, so a speaker in the member list sees the line through their own
    // chat connection.
    for (const int64_t member : party->members) {
        const Player* listener = sandbox.GetAccounts().FindPlayer(member);
        // Members who cannot be found or have no chat connection are skipped, and the others still
        // get the line.
        if (Session* chat = listener ? ChatSessionOf(sandbox, *listener) : nullptr) {
            Tell(*chat, kChattingType_Party, session.player->info._nickName, charString);
        }
    }
}

void TellBlackList(Session& session) {
    std::vector<ChatBlackListInfo> list;
    for (const std::string& nickname : session.player->blackList) list.push_back({nickname});
    // Sent as a notice, so the request's number goes back separately.
    session.Send(S2C_Chat_BlackList_Send, list);
}

void BlockPlayer(Session& session, const std::string& nickname) {
    // `Block` gets the accounts as well as the nickname, while `Unblock` works from the player
    // alone.
    const auto result = Block(session.GetWorld().data, session.sandbox.GetAccounts(), *session.player, nickname);
    session.Reply(S2C_Chat_BlackList_Regist_Send, Code(result));
}

void UnblockPlayer(Session& session, const std::string& nickname) {
    session.Reply(S2C_Chat_BlackList_UnRegist_Send, Code(Unblock(*session.player, nickname)));
}

}  // namespace

VOSK_FAMILY(Chat) {
    VOSK_ROUTE(kChat, C2S_Chat, Say);
    VOSK_ROUTE(kChat, C2S_Chat_Whisper, Whisper);
    VOSK_ROUTE(kChat, C2S_Chat_BlackList, TellBlackList);
    VOSK_ROUTE(kChat, C2S_Chat_BlackList_Regist, BlockPlayer);
    VOSK_ROUTE(kChat, C2S_Chat_BlackList_UnRegist, UnblockPlayer);
    // The one route here on the game connection; the rest need `kChat`. In both stages
    // `session.player` is set, which the handlers rely on.
    VOSK_ROUTE(kGame, C2S_Chat_Party, SayToParty);
}

}  // namespace vosk::sandbox
