#include "sandbox/rules/Mail.h"

#include <cmath>

#include "platform/Clock.h"
#include "sandbox/Player.h"
#include "sandbox/rules/Inventory.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr int32_t kPotion = 10101, kIronSword = 20102, kPowder = 7001;
constexpr int64_t kThreeDays = 259'200, kSoon = 90;

int64_t SecondsLeft(const StoredMail& mail) { return static_cast<int64_t>(std::ceil(mail.expiresAt - Clock::Now())); }

bool HasExpired(const StoredMail& mail) { return mail.info._isExpire && SecondsLeft(mail) <= 0; }

}  // namespace

void Post(Player& player, MailKind kind, int32_t tid, int64_t count, std::optional<int64_t> keepSeconds) {
    StoredMail& mail = player.mails.emplace_back();
    mail.info._mailUID = ++player.lastMailUID;
    mail.info._mailType = static_cast<uint8_t>(kind);
    mail.info._itemTableID = tid;
    mail.info._itemCount = count;
    mail.info._isExpire = keepSeconds.has_value();
    mail.expiresAt = Clock::Now() + static_cast<double>(keepSeconds.value_or(0));
    player.Send(S2C_RedDot_MailBox_Send, true);
}

void PostWelcomeMail(Player& player) {
    Post(player, MailKind::kNewUserAttendance, kPotion, 20, kThreeDays);
    Post(player, MailKind::kEventPresent, kGoldTID, 5'000);
    Post(player, MailKind::kServerCheckReward, kRubyTID, 100, kThreeDays);
    Post(player, MailKind::kEventPresent, kIronSword, 1);
    Post(player, MailKind::kCraftRefund, kPowder, 3);
    Post(player, MailKind::kEventPresent, kPotion, 5, kSoon);
}

std::vector<ItemMailInfo> ListMail(Player& player) {
    std::erase_if(player.mails, HasExpired);
    std::vector<ItemMailInfo> list;
    for (const StoredMail& mail : player.mails) {
        ItemMailInfo& shown = list.emplace_back(mail.info);
        if (mail.info._isExpire) shown._expireSeconds = SecondsLeft(mail);
    }
    return list;
}

MailGetResult TakeMail(World& world, Player& player, int64_t mailUID) {
    const auto mail = std::ranges::find(player.mails, mailUID, [](const StoredMail& m) { return m.info._mailUID; });
    if (mail == player.mails.end()) return MailGetResult::kInvalidAccess;
    if (HasExpired(*mail)) {
        player.mails.erase(mail);
        return MailGetResult::kExpired;
    }
    const auto& row = world.data.Get<ItemTableData>(mail->info._itemTableID);
    const int64_t pieces = Purse(player, row.ID) || row.IsStack ? 1 : mail->info._itemCount;
    const int64_t free = player.info._itemInvenSize - static_cast<int64_t>(player.bag.items.size());
    if (!HasRoomFor(world, player, row.ID) || (pieces > 1 && pieces > free)) return MailGetResult::kInventoryFull;
    const auto [tid, count] = std::pair(mail->info._itemTableID, mail->info._itemCount);
    player.mails.erase(mail);
    Give(world, player, tid, count);
    return MailGetResult::kSuccess;
}

}  // namespace vosk::sandbox
