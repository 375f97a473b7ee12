// The guild's rubies, their distribution among the members and the distribution statement.

#include "sandbox/rules/GuildDistribution.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "sandbox/rules/Guild.h"
#include "wire/GuildContentMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// Distribute needs the sandbox's accounts as well as the world; the handlers that only read do
// without them.
void DistributeRuby(Session& session, const std::vector<GuildRubyDistributionInfo>& allotment) {
    World& world = session.GetWorld();
    const GuildDistributionResult result = Distribute(world, session.sandbox.GetAccounts(), *session.player, allotment);
    // The guild's rubies are read after the distribution, so the client gets what is left. After a
    // refusal the same call reports the current amount, and no second request is needed.
    session.Reply(S2C_GuildRuby_Distribution_Send, Code(result), GuildRubyOf(world, *session.player));
}

void TellGuildRuby(Session& session) {
    session.Reply(S2C_GuildRubyCount_Send, GuildRubyOf(session.GetWorld(), *session.player));
}

void TellDistributions(Session& session) {
    session.Reply(S2C_GuildRuby_Distribution_HistoryIdxList_Send,
                  ListDistributions(session.GetWorld(), *session.player));
}

// The second step of reading the statement: TellDistributions gives the client the list of
// distributions, and the index sent here picks the one whose receivers are wanted.
void TellReceivers(Session& session, int64_t distributionIdx) {
    session.Reply(S2C_GuildRuby_Distribution_HistoryInfoList_Send,
                  ListReceivers(session.GetWorld(), *session.player, distributionIdx));
}

}  // namespace

VOSK_FAMILY(GuildDistribution) {
    VOSK_ROUTE(kGame, C2S_GuildRuby_Distribution, DistributeRuby);
    VOSK_ROUTE(kGame, C2S_GuildRubyCount, TellGuildRuby);
    VOSK_ROUTE(kGame, C2S_GuildRuby_Distribution_HistoryIdxList, TellDistributions);
    VOSK_ROUTE(kGame, C2S_GuildRuby_Distribution_HistoryInfoList, TellReceivers);
}

}  // namespace vosk::sandbox
