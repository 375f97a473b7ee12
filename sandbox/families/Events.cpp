// The events of the game's event table: their running periods, each character's progress in them, claims of their
// steps in order and the pass, bought at its price. An event that has ended answers that it is closed.

#include "sandbox/rules/Events.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/QuestMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// The first field of a progress reply: 1 when there is no progress to tell, 0 otherwise.
constexpr uint8_t kClosed = 1;

// The event type and the reply message are template arguments, so each route gets a handler of its
// own from one body. Kind goes to the rule beside the client's event ID, as the ID alone does not
// say which query was made.
template <VoskEventType Kind, auto Reply>
void TellProgress(Session& session, int32_t eventTID) {
    const auto progress = EventProgress(session.GetWorld(), *session.player, eventTID, Kind, session.sandbox.paying);
    // The reply needs an info even for a closed event. It then names the requested event, with -1
    // in both reward indexes and the other fields at their defaults.
    const EventProgressInfo info =
        progress.value_or(EventProgressInfo{.tid = eventTID, .getRewardIdx_Normal = -1, .getRewardIdx_Special = -1});
    // The first payment message has one field more, the paying flag. The choice has to be made at
    // compile time, since neither Reply call would fit the other message's fields.
    if constexpr (Kind == VoskEventType_FirstPayMent) {
        session.Reply(Reply, progress ? uint8_t{0} : kClosed, info, session.sandbox.paying);
    } else {
        session.Reply(Reply, progress ? uint8_t{0} : kClosed, info);
    }
}

template <VoskEventType Kind, auto Reply>
void Claim(Session& session, int32_t eventTID, int32_t rewardIdx, bool isSpecial) {
    // The paying flag belongs to the sandbox and not to the player, so it is the same for every
    // character. Progress is worked out with the same flag, which keeps what is shown and what can
    // be claimed in step.
    const EventClaimResult result = ClaimEventStep(session.GetWorld(), *session.player, eventTID, Kind, rewardIdx,
                                                   isSpecial, session.sandbox.paying);
    // Repeats the event, the step and the track from the request, so the client can tell which
    // claim the code answers.
    session.Reply(Reply, Code(result), eventTID, rewardIdx, isSpecial);
}

void TellTimes(Session& session) { session.Reply(S2C_Event_Time_List_Send, RunningEvents(session.GetWorld())); }

void OpenPass(Session& session, int32_t eventTID) {
    // The pass is opened while the reply's arguments are being evaluated, so the message is sent
    // only once the purchase has been decided.
    session.Reply(S2C_Event_OpenSpecialPass_Send, Code(OpenEventPass(session.GetWorld(), *session.player, eventTID)),
                  eventTID);
}

}  // namespace

// Each route must pair an event type with the messages of that same event. Most of the replies
// share their fields, so a mixed-up pair could compile and still answer with the wrong message.
VOSK_FAMILY(Events) {
    VOSK_ROUTE(kGame, C2S_Event_Time_List, TellTimes);
    VOSK_ROUTE(kGame, C2S_SpecialAttendance_Info,
               TellProgress<VoskEventType_SpecialAttendance, S2C_SpecialAttendance_Info_Send>);
    VOSK_ROUTE(kGame, C2S_Event_Level_Info, TellProgress<VoskEventType_Level, S2C_Event_Level_Info_Send>);
    VOSK_ROUTE(kGame, C2S_Event_PlayTime_Info, TellProgress<VoskEventType_PlayTime, S2C_Event_PlayTime_Info_Send>);
    VOSK_ROUTE(kGame, C2S_Event_ContinuousAttendance_Info,
               TellProgress<VoskEventType_ContinuousAttendance, S2C_Event_ContinuousAttendance_Info_Send>);
    VOSK_ROUTE(kGame, C2S_Event_FirstPayment_Info,
               TellProgress<VoskEventType_FirstPayMent, S2C_Event_FirstPayment_Info_Send>);
    VOSK_ROUTE(kGame, C2S_SpecialAttendance_RewardGet,
               Claim<VoskEventType_SpecialAttendance, S2C_SpecialAttendance_RewardGet_Send>);
    VOSK_ROUTE(kGame, C2S_Event_Level_RewardGet, Claim<VoskEventType_Level, S2C_Event_Level_RewardGet_Send>);
    VOSK_ROUTE(kGame, C2S_Event_PlayTime_RewardGet, Claim<VoskEventType_PlayTime, S2C_Event_PlayTime_RewardGet_Send>);
    VOSK_ROUTE(kGame, C2S_Event_ContinuousAttendance_RewardGet,
               Claim<VoskEventType_ContinuousAttendance, S2C_Event_ContinuousAttendance_RewardGet_Send>);
    VOSK_ROUTE(kGame, C2S_Event_FirstPayment_RewardGet,
               Claim<VoskEventType_FirstPayMent, S2C_Event_FirstPayment_RewardGet_Send>);
    VOSK_ROUTE(kGame, C2S_Event_OpenSpecialPass, OpenPass);
}

}  // namespace vosk::sandbox
