// The level and honour rankings, and the player's honour with its drop penalty.

#include "sandbox/rules/Rankings.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void TellLevelRanking(Session& session, uint8_t listType, int64_t index) {
    // Rankings are kept for each server and list type, and the pointer is null when there is none
    // for this pair. The client then gets its own index back with no rows.
    const Ranking<RankChrInfo>* ranking = session.sandbox.GetRankings().LevelRanking(session.player->server, listType);
    if (!ranking) return session.Reply(S2C_Rank_List_Send, listType, index, {});
    // A client that holds this ranking already is told only its index.
    session.Reply(S2C_Rank_List_Send, listType, ranking->index,
                  index == ranking->index ? std::vector<RankChrInfo>{} : ranking->rows);
}

void TellHonorRanking(Session& session) {
    // No index is exchanged for this ranking, so its rows are sent in full each time.
    session.Reply(S2C_HonorRank_List_Send, session.sandbox.GetRankings().HonorRanking(session.player->server).rows);
}

void TellHonor(Session& session) {
    session.Reply(S2C_Honor_Info_Send, session.player->honorPoint, session.player->honorDropPenaltyRate);
}

void ResetPenalty(Session& session) {
    // The reply holds only the result code; the penalty rate itself travels in the answer to
    // C2S_Honor_Info.
    session.Reply(S2C_Honor_DropPenaltyReset_Send, Code(ResetDropPenalty(session.GetWorld(), *session.player)));
}

}  // namespace

VOSK_FAMILY(Rankings) {
    VOSK_ROUTE(kGame, C2S_Rank_List, TellLevelRanking);
    VOSK_ROUTE(kGame, C2S_HonorRank_List, TellHonorRanking);
    VOSK_ROUTE(kGame, C2S_Honor_Info, TellHonor);
    VOSK_ROUTE(kGame, C2S_Honor_DropPenaltyReset, ResetPenalty);
}

}  // namespace vosk::sandbox
