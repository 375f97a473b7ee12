#pragma once

#include "sandbox/rules/Losses.h"
#include "sandbox/rules/World.h"

namespace vosk::sandbox {

/// What the player can buy back, with the seconds left; entries whose time is up are dropped first.
std::vector<DeathPenaltyExpInfo> ListLostExp(Player& player);
std::vector<DeathPenaltyItemInfo> ListLostItems(Player& player);
/// The free experience restores left today.
uint8_t FreeRestoresLeft(const Player& player);

/// Records a death's experience loss and, now and then, takes an item from the bag, which the client is told of.
/// Returns the templates of the items taken.
std::vector<int32_t> RecordLoss(World& world, Player& player, int64_t exp);

/// A payment as the client sends it.
enum class RestoreType : uint8_t { kFree, kGold, kRuby };
enum class RestoreExpResult : int16_t {
    kSuccess,
    kNotFound,
    kTimeOver,
    kFreeCountZero,
    kNotEnoughGold,
    kNotEnoughRuby,
    kInvalidAccess
};
enum class RestoreItemResult : int16_t {
    kSuccess,
    kNotFound,
    kTimeOver,
    kInventoryFull,
    kNotEnoughGold,
    kNotEnoughRuby,
    kInvalidAccess
};
/// Gold gives back the game's share of the experience, ruby and a free restore all of it.
RestoreExpResult RestoreExp(World& world, Player& player, int64_t uid, uint8_t type);
/// The item comes back whole, for gold or ruby by its grade.
RestoreItemResult RestoreItem(World& world, Player& player, int64_t uid, uint8_t type);

/// The restore event's answers, as the client reads them.
enum class EventRestoreResult : uint8_t { kSuccess, kDontHaveTicket, kInvalidRestoreItem };
/// The ticket stack that paid, and what is left of it.
struct TicketLeft {
    int64_t uid = 0;
    int64_t count = 0;
};
/// The grade value of the best lost card or doll that a ticket can restore, one below its grade; 0 when none.
uint8_t RestorableCardGrade(const Player& player);
uint8_t RestorableDollGrade(const Player& player);
/// The templates that the event can restore, after those whose buy-back time has run out have joined them.
std::vector<int32_t> ListRestorable(Player& player);
/// Restores one template, paid in tickets by the cost row of its sub tab and grade; the item comes by mail.
EventRestoreResult RestoreEventItem(World& world, Player& player, int32_t tid, TicketLeft& left);
/// Restores the highest lost card or doll for one ticket of the game's "EventRestoreItemTID_..." parameter.
EventRestoreResult RestoreEventCompanion(World& world, Player& player, bool isDoll, TicketLeft& left);

}  // namespace vosk::sandbox
