// Fights between players: the history, honour, and the mock and the search that follow a fight.

#include "sandbox/rules/Pvp.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void TellHistory(Session& session) { session.Reply(S2C_PVPHistory_List_Send, ListHistory(*session.player)); }

void MockVictim(Session& session, int64_t uid) {
    std::string victim;
    const MockResult result = Mock(session.GetWorld(), *session.player, uid, victim);
    session.Reply(S2C_PVP_History_Ridicule_Send, Code(result), uid);
    if (result != MockResult::kSuccess) return;
    // Every player hears of it, over the chat connection.
    for (Session* listener : session.sandbox.Sessions(Stage::kChat)) {
        listener->Send(CS2C_PVP_History_RidiculeChat_Send, session.player->info._nickName, victim);
    }
}

void FindKiller(Session& session, int64_t uid) {
    int32_t mapID = 0;
    const LocateResult result = LocateKiller(session.GetWorld(), *session.player, uid, mapID);
    session.Reply(S2C_PVP_History_LocationCheck_Send, Code(result), mapID, uid);
}

}  // namespace

VOSK_FAMILY(Pvp) {
    VOSK_ROUTE(kGame, C2S_PVPHistory_List, TellHistory);
    VOSK_ROUTE(kGame, C2S_PVP_History_Ridicule, MockVictim);
    VOSK_ROUTE(kGame, C2S_PVP_History_LocationCheck, FindKiller);
}

}  // namespace vosk::sandbox
