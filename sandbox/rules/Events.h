#pragma once

#include "quests/events/EventTables.h"
#include "sandbox/rules/World.h"
#include "wire/EventProgressInfo.h"
#include "wire/EventTimeInfo.h"

namespace vosk::sandbox {

/// The events whose period holds the present moment, in table order, with their periods in Unix seconds.
std::vector<EventTimeInfo> RunningEvents(const World& world);

/// How far the player has come in a running event of that kind: its level, the seconds played since it signed in,
/// the days it checked in on, one for an account that has paid. Asking counts today as a day of the check-in
/// events. Nothing when the event has ended, does not exist or is of another kind.
std::optional<EventProgressInfo> EventProgress(World& world, Player& player, int32_t eventTID, VoskEventType kind,
                                               bool hasPaid);

/// The answers to a claim, as the client numbers them.
enum class EventClaimResult : uint8_t {
    kSuccess,
    kReceived,
    kEventTimeOver,
    kDontRecvPrevReward,
    kDontHavePass,
    kCloseEvent,
    kInvalidAccess,
    kNotFoundReward,
    kLowActionCount,
    kNotPaymentAccount
};
/// Takes step `rewardIdx` of a track, in order, and gives its reward with the usual notices.
EventClaimResult ClaimEventStep(World& world, Player& player, int32_t eventTID, VoskEventType kind, int32_t rewardIdx,
                                bool isSpecial, bool hasPaid);

enum class OpenPassResult : uint8_t { kSuccess, kNotSpecialPassEvent, kNotEnoughCostItem, kCloseEvent, kAlreadyOpen };
/// Opens an event's pass for its price.
OpenPassResult OpenEventPass(World& world, Player& player, int32_t eventTID);

}  // namespace vosk::sandbox
