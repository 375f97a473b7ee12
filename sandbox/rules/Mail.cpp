/*
 * Keeps a player's mail in memory, from posting to listing to taking. A mail stores the moment it
 * expires, and the seconds left are worked out when the list is made. Expired mail stays stored
 * until `ListMail` or `TakeMail` comes across it.
 */
#include "sandbox/rules/Mail.h"

#include <cmath>

#include "platform/Clock.h"
#include "sandbox/Player.h"
#include "sandbox/rules/Inventory.h"
#include "wire/ItemMessages.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr int32_t kPotion = 10101, kIronSword = 20102, kPowder = 7001;
constexpr int64_t kThreeDays = 259'200, kSoon = 90;

// Rounded up, so a mail with 0.2 seconds left shows 1 and reaches 0 only when it has expired.
int64_t SecondsLeft(const StoredMail& mail) { return static_cast<int64_t>(std::ceil(mail.expiresAt - Clock::Now())); }

// The flag must be tested too: a mail without a limit has its posting time in `expiresAt` and
// would otherwise count as expired.
bool HasExpired(const StoredMail& mail) { return mail.info._isExpire && SecondsLeft(mail) <= 0; }

}  // namespace

void Post(Player& player, MailKind kind, int32_t tid, int64_t count, std::optional<int64_t> keepSeconds) {
    StoredMail& mail = player.mails.emplace_back();
    // Counted up per player and not reused when a mail is erased.
    mail.info._mailUID = ++player.lastMailUID;
    mail.info._mailType = static_cast<uint8_t>(kind);
    mail.info._itemTableID = tid;
    mail.info._itemCount = count;
    mail.info._isExpire = keepSeconds.has_value();
    mail.expiresAt = Clock::Now() + static_cast<double>(keepSeconds.value_or(0));
    player.Send(S2C_RedDot_MailBox_Send, true);
}

void PostWhole(Player& player, MailKind kind, ItemMailInfo contents) {
    // Creates the entry with its uid, type and no expiry. Those fields are then copied into
    // `contents`, so that replacing the record keeps them.
    Post(player, kind, contents._itemTableID, contents._itemCount);
    StoredMail& mail = player.mails.back();
    contents._mailUID = mail.info._mailUID;
    contents._mailType = mail.info._mailType;
    contents._isExpire = mail.info._isExpire;
    contents._expireSeconds = 0;
    mail.info = contents;
    mail.isWhole = true;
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
        // A copy, so the stored mail is not touched by the seconds filled in below.
        ItemMailInfo& shown = list.emplace_back(mail.info);
        if (mail.info._isExpire) shown._expireSeconds = SecondsLeft(mail);
    }
    return list;
}

MailGetResult TakeMail(World& world, Player& player, int64_t mailUID) {
    const auto mail = std::ranges::find(player.mails, mailUID, [](const StoredMail& m) { return m.info._mailUID; });
    if (mail == player.mails.end()) return MailGetResult::kInvalidAccess;
    // Tested again here, since the mail may have run out after the client got its list.
    if (HasExpired(*mail)) {
        player.mails.erase(mail);
        return MailGetResult::kExpired;
    }
    const auto& row = world.data.Get<ItemTableData>(mail->info._itemTableID);
    // The number of entries needed: 1 for currency or a stack, otherwise one per piece. Five
    // swords need 5, so with 4 free the whole mail is refused and stays.
    const int64_t pieces = Purse(player, row.ID) || row.IsStack ? 1 : mail->info._itemCount;
    const int64_t free = player.info._itemInvenSize - static_cast<int64_t>(player.bag.items.size());
    if (!HasRoomFor(world, player, row.ID) || (pieces > 1 && pieces > free)) return MailGetResult::kInventoryFull;
    // Copied because erasing the mail destroys the record that the rest of the function reads.
    const StoredMail taken = *mail;
    player.mails.erase(mail);
    // An ordinary mail and any currency go through `Give`; only a whole item has properties to
    // carry over.
    if (!taken.isWhole || Purse(player, row.ID)) {
        Give(world, player, taken.info._itemTableID, taken.info._itemCount);
        return MailGetResult::kSuccess;
    }
    // Room was checked above, so every piece goes to the bag as the mail describes it.
    const int64_t each = row.IsStack ? taken.info._itemCount : 1;
    for (int64_t left = taken.info._itemCount; left > 0; left -= each) {
        ItemInfo item = MakeItem(world, row.ID, each);
        // The item is new, with its own uid; the mail's attribute and options replace those it was
        // made with. If it joins a stack, only its count is added.
        item._attributeType = taken.info._attributeType;
        item._attributeEnchant = taken.info._attributeEnchant;
        item._option = taken.info._option;
        item._option_Value = taken.info._option_Value;
        player.Send(S2C_Item_Get_Send, player.bag.Add(row, item));
    }
    return MailGetResult::kSuccess;
}

}  // namespace vosk::sandbox
