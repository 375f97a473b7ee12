// Companion dolls and transformation cards: synthesis with its failure rewards, blessing synthesis and
// decomposition.

#include "sandbox/rules/CompanionSynthesis.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Families.h"
#include "wire/CompanionMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// The kind is a template argument, so one body serves dolls and cards while each instance still
// has the plain signature of a route's handler, taking just the session and the message's fields.
template <CompanionKind kind>
void Synthesis(Session& session, const std::vector<MDSynthesisInfo>& used) {
    Player& player = *session.player;
    const CompanionOutcome outcome = Synthesise(session.GetWorld(), player, kind, used);
    // Taken after Synthesise has run, so the three counters in the reply are those that stand once
    // this attempt is over.
    const auto& fails = FailCounts(player, kind);
    // Both branches of the conditional must come to one type, so the doll and card messages have
    // to keep the same fields. A field added to only one of them calls for if constexpr here.
    const auto reply = kind == CompanionKind::kDoll ? S2C_MagicDoll_Synthesis_Send : S2C_TransformCard_Synthesis_Send;
    session.Reply(reply, outcome.grade, outcome.spent, outcome.stacks, {}, fails[0], fails[1], fails[2]);
}

// Works as Synthesis does, but its reply has no place for the failure counters, so they are not
// fetched.
template <CompanionKind kind>
void BlessSynthesis(Session& session, const std::vector<MDSynthesisInfo>& used) {
    const CompanionOutcome outcome = BlessSynthesise(session.GetWorld(), *session.player, kind, used);
    const auto reply =
        kind == CompanionKind::kDoll ? S2C_MagicDoll_BlessSynthesis_Send : S2C_TransformCard_BlessSynthesis_Send;
    session.Reply(reply, outcome.grade, outcome.spent, outcome.stacks);
}

// Shares the outcome type with the syntheses but leaves its grade out: the reply tells only what
// was spent and the resulting stacks.
template <CompanionKind kind>
void Decomposition(Session& session, const std::vector<MDSynthesisInfo>& used) {
    const CompanionOutcome outcome = Decompose(session.GetWorld(), *session.player, kind, used);
    const auto reply =
        kind == CompanionKind::kDoll ? S2C_MagicDoll_DeComposition_Send : S2C_TransformCard_DeComposition_Send;
    session.Reply(reply, outcome.spent, outcome.stacks);
}

template <CompanionKind kind>
void FailReward(Session& session, uint8_t grade) {
    Player& player = *session.player;
    // The claim comes before the counters are read, so the reply shows them as the claim left
    // them. They are sent with every result, a refusal included.
    const FailRewardResult result = ClaimFailReward(session.GetWorld(), player, kind, grade);
    const auto& fails = FailCounts(player, kind);
    const auto reply = kind == CompanionKind::kDoll ? S2C_MagicDoll_SynthesisFailReward_Send
                                                    : S2C_TransformCard_GetSynthesisFailReward_Send;
    session.Reply(reply, static_cast<uint8_t>(result), fails[0], fails[1], fails[2]);
}

}  // namespace

VOSK_FAMILY(CompanionSynthesis) {
    VOSK_ROUTE(kGame, C2S_MagicDoll_Synthesis, Synthesis<CompanionKind::kDoll>);
    VOSK_ROUTE(kGame, C2S_TransformCard_Synthesis, Synthesis<CompanionKind::kCard>);
    VOSK_ROUTE(kGame, C2S_MagicDoll_BlessSynthesis, BlessSynthesis<CompanionKind::kDoll>);
    VOSK_ROUTE(kGame, C2S_TransformCard_BlessSynthesis, BlessSynthesis<CompanionKind::kCard>);
    VOSK_ROUTE(kGame, C2S_MagicDoll_DeComposition, Decomposition<CompanionKind::kDoll>);
    VOSK_ROUTE(kGame, C2S_TransformCard_DeComposition, Decomposition<CompanionKind::kCard>);
    VOSK_ROUTE(kGame, C2S_MagicDoll_GetSynthesisFailReward, FailReward<CompanionKind::kDoll>);
    VOSK_ROUTE(kGame, C2S_TransformCard_GetSynthesisFailReward, FailReward<CompanionKind::kCard>);
}

}  // namespace vosk::sandbox
