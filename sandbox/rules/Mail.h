#pragma once

#include <optional>

#include "sandbox/rules/World.h"

namespace vosk::sandbox {

/// The kinds that the sandbox sends; the client names every kind from 0 to 20.
enum class MailKind : uint8_t {
    kEventPresent = 0,
    kServerCheckReward = 1,
    kShopBuyItem = 2,
    kNewUserAttendance = 4,
    kGuildAttendanceReward = 5,
    kItemExchangeBuyItem = 6,
    kItemSellCancel = 7,
    kCraftRefund = 9,
    kDollSynthesisFailReward = 10,
    kGuildItemExchangeBuyItem = 12,
    kGuildItemSellCancel = 13,
    kGuildDistributionRuby = 14,
    kCardSynthesisFailReward = 15,
    kGuildWeeklyContributionReward = 16,
    kGuildDonationReward = 17,
    kSwapMoxToken2RedDia = 20
};

/// Puts items or currency in the character's mail box, for `keepSeconds` or for good, and lights its client's dot.
void Post(Player& player, MailKind kind, int32_t tid, int64_t count, std::optional<int64_t> keepSeconds = {});
/// Mails an item as it was: its template, count, attribute and options; the rest of `contents` is filled in here.
void PostWhole(Player& player, MailKind kind, ItemMailInfo contents);
/// What a new character finds: a stack, currencies, a piece of gear and a present that soon expires.
void PostWelcomeMail(Player& player);

/// The mail box as the client sees it, with the seconds left; expired mail is dropped first.
std::vector<ItemMailInfo> ListMail(Player& player);

enum class MailGetResult : int16_t { kSuccess, kExpired, kInventoryFull, kInvalidAccess };
/// Moves a mail's contents into the inventory or the purse. Only what fits is taken; a refusal changes nothing.
MailGetResult TakeMail(World& world, Player& player, int64_t mailUID);

}  // namespace vosk::sandbox
