/*
 * Tracks a character's progress in timed events and hands out their rewards. EventProgress reports
 * how far the character has come, ClaimEventStep gives the next reward of a track, and
 * OpenEventPass unlocks the second track for a price. All three work on the character's record for
 * the event, and they serve an event only while its period runs. Attendance is counted in
 * EventProgress alone, so a claim relies on the days counted there.
 */
#include "sandbox/rules/Events.h"

#include "platform/Clock.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Moments.h"

namespace vosk::sandbox {
namespace {

constexpr int64_t kDay = 86'400;

// Empty when either time cannot be read; IsRunning then treats the event as not running.
std::optional<EventTimeInfo> Period(const EventTableData& event) {
    const auto start = UtcSeconds(event.EventStartTime);
    const auto end = UtcSeconds(event.EventEndTime);
    if (!start || !end) return std::nullopt;
    return EventTimeInfo{.tid = event.ID, .startTime = *start, .endTime = *end};
}

bool IsRunning(const EventTableData& event) {
    const auto period = Period(event);
    const int64_t now = Clock::UnixSeconds();
    // Both ends belong to the period.
    return period && period->startTime <= now && now <= period->endTime;
}

/// The running event of that kind, or null.
const EventTableData* Running(const World& world, int32_t eventTID, VoskEventType kind) {
    const EventTableData* event = world.data.Find<EventTableData>(eventTID);
    return event && event->EventType == kind && IsRunning(*event) ? event : nullptr;
}

/// A track's steps in table order: the normal ones, or those of the pass.
std::vector<const EventRewardTableData*> Track(const World& world, const EventTableData& event, bool isSpecial) {
    std::vector<const EventRewardTableData*> steps;
    const bool hasPass = event.SpecialStartID != -1;
    for (const EventRewardTableData& row : world.data.Rows<EventRewardTableData>()) {
        if (row.EventTID != event.ID) continue;
        // In an event without a pass every row counts as normal, whatever its own mark says, and
        // the special track is empty.
        if ((hasPass && row.IsSpecial != 0) == isSpecial) steps.push_back(&row);
    }
    return steps;
}

// The number that a step's ActionCount is compared with. Its meaning depends on the event: a
// level, seconds, days, or 1 for an account that has paid.
int32_t ActionCount(const EventTableData& event, const Player& player, const EventRecord& record, bool hasPaid) {
    switch (event.EventType) {
        case VoskEventType_Level:
            return player.info._chrLevel;
        case VoskEventType_PlayTime:
            // Counts from the latest login, so it starts over with each one; a login time ahead of
            // the clock gives 0.
            return static_cast<int32_t>(std::max<int64_t>(0, Clock::UnixSeconds() - player.info._lastLoginTime));
        case VoskEventType_SpecialAttendance:
            return record.days;
        case VoskEventType_ContinuousAttendance:
            return record.daysInARow;
        case VoskEventType_FirstPayMent:
            return hasPaid ? 1 : 0;
        default:
            return 0;
    }
}

void CountToday(EventRecord& record) {
    const int64_t today = Clock::UnixSeconds() / kDay;
    if (record.lastDay == today) return;
    // After a check-in on day 100, day 101 extends the row and day 103 starts it again at 1. The
    // total of days grows in both cases, and a second call on the same day changes nothing.
    record.daysInARow = record.lastDay == today - 1 ? record.daysInARow + 1 : 1;
    ++record.days;
    record.lastDay = today;
}

}  // namespace

std::vector<EventTimeInfo> RunningEvents(const World& world) {
    std::vector<EventTimeInfo> running;
    for (const EventTableData& event : world.data.Rows<EventTableData>()) {
        // The period can be read without a test, as IsRunning is true only for an event that has
        // one.
        if (IsRunning(event)) running.push_back(*Period(event));
    }
    return running;
}

std::optional<EventProgressInfo> EventProgress(World& world, Player& player, int32_t eventTID, VoskEventType kind,
                                               bool hasPaid) {
    const EventTableData* event = Running(world, eventTID, kind);
    if (!event) return std::nullopt;
    EventRecord& record = player.events[eventTID];
    // Has to come before ActionCount, which reads the days from the record, so that today is
    // already included.
    if (kind == VoskEventType_SpecialAttendance || kind == VoskEventType_ContinuousAttendance) CountToday(record);
    return EventProgressInfo{.tid = eventTID,
                             .actionCount = ActionCount(*event, player, record, hasPaid),
                             .getRewardIdx_Normal = record.normalTaken,
                             .getRewardIdx_Special = record.specialTaken,
                             .isOpenSpecialPass = record.isPassOpen};
}

EventClaimResult ClaimEventStep(World& world, Player& player, int32_t eventTID, VoskEventType kind, int32_t rewardIdx,
                                bool isSpecial, bool hasPaid) {
    const EventTableData* event = world.data.Find<EventTableData>(eventTID);
    if (!event || event->EventType != kind) return EventClaimResult::kInvalidAccess;
    if (!IsRunning(*event)) return EventClaimResult::kEventTimeOver;
    if (kind == VoskEventType_FirstPayMent && !hasPaid) return EventClaimResult::kNotPaymentAccount;
    const bool hasPass = event->SpecialStartID != -1;
    if (isSpecial && !hasPass) return EventClaimResult::kInvalidAccess;
    const auto steps = Track(world, *event, isSpecial);
    if (rewardIdx < 0 || rewardIdx >= std::ssize(steps)) return EventClaimResult::kNotFoundReward;
    EventRecord& record = player.events[eventTID];
    if (isSpecial && !record.isPassOpen) return EventClaimResult::kDontHavePass;
    // A reference into the record, so the assignment below moves the right track.
    int32_t& taken = isSpecial ? record.specialTaken : record.normalTaken;
    // Steps are claimed strictly in order. With 2 as the last one taken, 2 and below were
    // received, 3 is next, and 4 has to wait. The initial -1 makes step 0 the first.
    if (rewardIdx <= taken) return EventClaimResult::kReceived;
    if (rewardIdx > taken + 1) return EventClaimResult::kDontRecvPrevReward;
    const EventRewardTableData& step = *steps[static_cast<size_t>(rewardIdx)];
    if (ActionCount(*event, player, record, hasPaid) < step.ActionCount) return EventClaimResult::kLowActionCount;
    // Marks the step as taken, so that the same index is refused from now on.
    taken = rewardIdx;
    Give(world, player, step.RewardItemTID, step.RewardItemCount);
    return EventClaimResult::kSuccess;
}

OpenPassResult OpenEventPass(World& world, Player& player, int32_t eventTID) {
    const EventTableData* event = world.data.Find<EventTableData>(eventTID);
    if (!event || event->SpecialStartID == -1) return OpenPassResult::kNotSpecialPassEvent;
    if (!IsRunning(*event)) return OpenPassResult::kCloseEvent;
    EventRecord& record = player.events[eventTID];
    if (record.isPassOpen) return OpenPassResult::kAlreadyOpen;
    // The payment is the last condition, so the refusals above cost nothing and the pass opens
    // only once it is paid for.
    if (!Pay(player, event->UnlockItemTID, event->UnlockItem_Count)) return OpenPassResult::kNotEnoughCostItem;
    record.isPassOpen = true;
    return OpenPassResult::kSuccess;
}

}  // namespace vosk::sandbox
