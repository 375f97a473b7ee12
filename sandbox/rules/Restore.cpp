/*
 * Keeps what a death took from a player and gives it back by two routes. RecordLoss writes timed
 * entries, which RestoreExp and RestoreItem sell back by uid, and adds a lost item's template to
 * the restore event's list, from which RestoreEventItem gives a new one by mail for tickets. Time
 * limits and the daily free restores are worked out from the clock when they are read. A restore
 * removes its entry only after the payment has succeeded, so a player who cannot pay keeps the
 * chance to try again.
 */
#include "sandbox/rules/Restore.h"

#include <cmath>

#include "platform/Clock.h"
#include "quests/restore/RestoreTicketTables.h"
#include "sandbox/Player.h"
#include "sandbox/rules/Character.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Mail.h"
#include "wire/ConnectionMessages.h"
#include "wire/ItemMessages.h"
#include "world/player/LevelTable.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr int64_t kDay = 86'400;
/// One death in this many takes an item.
constexpr int kItemLossOdds = 3;

int64_t Today() { return Clock::UnixSeconds() / kDay; }

// Rounds up, so 0.2 seconds left counts as 1 and an entry is over only once its deadline is
// reached.
int32_t SecondsLeft(double deleteAt) { return static_cast<int32_t>(std::ceil(deleteAt - Clock::Now())); }

template <class Entry>
void DropExpired(std::vector<Entry>& entries) {
    std::erase_if(entries, [](const Entry& entry) { return SecondsLeft(entry.deleteAt) <= 0; });
}

/// The entry of that uid, or end; an entry whose time is up reports it once and is gone.
template <class Entry>
auto FindEntry(std::vector<Entry>& entries, int64_t uid, bool& isOver) {
    auto entry = std::ranges::find(entries, uid, [](const Entry& e) { return e.info.uid; });
    isOver = entry != entries.end() && SecondsLeft(entry->deleteAt) <= 0;
    if (isOver) {
        entries.erase(entry);
        // Erasing invalidates the iterator, so an expired entry comes back as end too. Callers
        // must test isOver first to tell it from an unknown uid.
        entry = entries.end();
    }
    return entry;
}

/// A piece of gear in the bag that a death may take: not worn, not locked, and no gem, which the restore event does
/// not list.
ItemInfo* LosableItem(World& world, Player& player) {
    std::vector<ItemInfo*> candidates;
    for (ItemInfo& item : player.bag.items) {
        if (IsWorn(item) || item._isLock) continue;
        const ItemTableData& row = world.data.Get<ItemTableData>(item._tableID);
        if (row.IsEquipment() && !row.IsGemStone()) candidates.push_back(&item);
    }
    if (candidates.empty()) return nullptr;
    // Relies on Range leaving out its upper bound, as the size itself would be past the last
    // index. The pointer leads into the bag and holds only until the bag changes.
    return candidates[static_cast<size_t>(world.random.Range(0, static_cast<int>(candidates.size())))];
}

/// The cost row of the restore event's sub tab that lists the template: a cash item's tab, or one of the others.
const RestoreTicketCostTableData* EventCost(const World& world, const ItemTableData& row) {
    constexpr int32_t kCashGrade = 7;
    for (const RestoreTicketSubTabTableData& tab : world.data.Rows<RestoreTicketSubTabTableData>()) {
        if (tab.ItemSubType != row.ItemSubType) continue;
        // Grade 7 fits only main group 2, and the other grades only groups 0 and 1, so a sub type
        // listed under both kinds of tab is still priced by the right one.
        const bool fits = row.Grade == kCashGrade ? tab.MainGroup == 2 : tab.MainGroup == 0 || tab.MainGroup == 1;
        if (!fits) continue;
        // A fitting tab without a row for this grade does not end the search; a later tab may have
        // one.
        for (const RestoreTicketCostTableData& cost : world.data.Rows<RestoreTicketCostTableData>()) {
            if (cost.GroupID == tab.ID && cost.ItemGrade == row.Grade) return &cost;
        }
    }
    return nullptr;
}

/// Takes `count` tickets from the player's stack of that template, which must be neither locked nor worn.
bool PayTickets(Player& player, int32_t tid, int64_t count, TicketLeft& left) {
    const auto stack = std::ranges::find_if(
        player.bag.items, [&](const ItemInfo& item) { return item._tableID == tid && !item._isLock && !IsWorn(item); });
    // One stack must cover the whole count: nothing is added up across stacks. A count of 0 or
    // less is refused rather than treated as free, and left is filled only on success.
    if (count <= 0 || stack == player.bag.items.end() || stack->_itemCount < count) return false;
    left.uid = stack->_uid;
    left.count = Consume(player, stack->_uid, count);
    return true;
}

/// The client lights the button of a grade value from 2 up beside the caption of the grade above it, so the value
/// is one below the grade.
uint8_t GradeValue(const std::vector<uint8_t>& grades) {
    // Grades 2, 5 and 3 give 4.
    return grades.empty() ? 0 : static_cast<uint8_t>(std::ranges::max(grades) - 1);
}

int32_t ItemPrice(const World& world, int32_t grade, bool isGold) {
    // Only grades 1 to 6 have their price looked up; others get 0. Grade 4 paid in ruby reads
    // DeathPenalty_ItemRestorePrice_Dia_4.
    if (grade < 1 || grade > 6) return 0;
    return world.data.Note(fmt::format("DeathPenalty_ItemRestorePrice_{}_{}", isGold ? "Purcell" : "Dia", grade));
}

}  // namespace

std::vector<DeathPenaltyExpInfo> ListLostExp(Player& player) {
    DropExpired(player.lostExp);
    std::vector<DeathPenaltyExpInfo> list;
    for (const LostExp& entry : player.lostExp) {
        list.push_back(entry.info);
        list.back().deleteTime = SecondsLeft(entry.deleteAt);
    }
    return list;
}

std::vector<DeathPenaltyItemInfo> ListLostItems(Player& player) {
    DropExpired(player.lostItems);
    std::vector<DeathPenaltyItemInfo> list;
    for (const LostItem& entry : player.lostItems) {
        list.push_back(entry.info);
        list.back().deleteTime = SecondsLeft(entry.deleteAt);
    }
    return list;
}

uint8_t FreeRestoresLeft(const Player& player) {
    // A count stored on another day is ignored, which renews the allowance at midnight UTC without
    // anything having to reset it.
    return player.freeRestoreDay == Today() ? player.freeRestoresLeft : kDailyFreeRestores;
}

std::vector<int32_t> RecordLoss(World& world, Player& player, int64_t exp) {
    const double deleteAt = Clock::Now() + static_cast<double>(kLossKeepSeconds);
    // Only writes the loss down; the experience itself is not deducted here. The level at death is
    // kept because RestoreExp takes its price from that level's row, whatever level the player has
    // by then.
    if (exp > 0) {
        player.lostExp.push_back(
            {.info = {.uid = world.NewUID(), .exp = exp, .deadLevel = player.info._chrLevel}, .deleteAt = deleteAt});
    }
    std::vector<int32_t> taken;
    // The item roll does not depend on the experience loss, and takes at most one item per death.
    if (world.random.Range(0, kItemLossOdds) != 0) return taken;
    ItemInfo* item = LosableItem(world, player);
    if (!item) return taken;
    LostItem& entry = player.lostItems.emplace_back();
    // The whole item is copied before Consume takes it from the bag, as this copy is what
    // RestoreItem gives back.
    entry.item = *item;
    entry.deleteAt = deleteAt;
    entry.info = {.uid = world.NewUID(),
                  .itemTableID = item->_tableID,
                  .attributeType = static_cast<uint8_t>(item->_attributeType),
                  .attributeEnchant = static_cast<uint8_t>(item->_attributeEnchant)};
    taken.push_back(item->_tableID);
    // The event keeps only the template, not the uid, so RestoreItem has to find it by template to
    // strike it off.
    player.restoreEvent.items.push_back(item->_tableID);
    // Read before the call: arguments are evaluated in no fixed order, and Consume may remove the
    // item that the pointer leads to.
    const int64_t uid = item->_uid;
    player.Send(S2C_Item_Count_Send, uid, Consume(player, uid, item->_itemCount));
    return taken;
}

RestoreExpResult RestoreExp(World& world, Player& player, int64_t uid, uint8_t type) {
    bool isOver = false;
    const auto entry = FindEntry(player.lostExp, uid, isOver);
    if (isOver) return RestoreExpResult::kTimeOver;
    if (entry == player.lostExp.end()) return RestoreExpResult::kNotFound;
    const LevelTableData* level = world.data.Find<LevelTableData>(entry->info.deadLevel);
    int64_t given = entry->info.exp;
    switch (static_cast<RestoreType>(type)) {
        case RestoreType::kFree:
            if (FreeRestoresLeft(player) == 0) return RestoreExpResult::kFreeCountZero;
            // Counted before the day is stamped: while an earlier day is still stored,
            // FreeRestoresLeft gives the full allowance, and one is taken from that. With the two
            // lines swapped, that earlier day's remainder would be used instead.
            player.freeRestoresLeft = static_cast<uint8_t>(FreeRestoresLeft(player) - 1);
            player.freeRestoreDay = Today();
            break;
        case RestoreType::kGold:
            if (!Pay(player, kGoldTID, level ? level->ExpRestore_Purcell : 0)) return RestoreExpResult::kNotEnoughGold;
            // Multiplied before dividing, so only the final fraction is lost: at a rate of 50, 199
            // gives 99.
            given = given * world.data.Note("DeathPenalty_Exp_RecoveryRate_Purcell") / 100;
            break;
        case RestoreType::kRuby:
            if (!Pay(player, kRubyTID, level ? level->ExpRestore_Dia : 0)) return RestoreExpResult::kNotEnoughRuby;
            break;
        default:
            // An unknown type leaves the entry in place, as does each refusal above.
            return RestoreExpResult::kInvalidAccess;
    }
    player.lostExp.erase(entry);
    GainExp(world, player, given);
    player.Send(S2C_CharacterInfo_Send, player.info);
    return RestoreExpResult::kSuccess;
}

RestoreItemResult RestoreItem(World& world, Player& player, int64_t uid, uint8_t type) {
    bool isOver = false;
    const auto entry = FindEntry(player.lostItems, uid, isOver);
    if (isOver) return RestoreItemResult::kTimeOver;
    if (entry == player.lostItems.end()) return RestoreItemResult::kNotFound;
    const auto& row = world.data.Get<ItemTableData>(entry->item._tableID);
    // Room is checked before payment, so a full bag costs nothing and the entry stays until its
    // time runs out.
    if (!player.bag.HasRoomFor(row, player.info._itemInvenSize)) return RestoreItemResult::kInventoryFull;
    const auto payment = static_cast<RestoreType>(type);
    if (payment != RestoreType::kGold && payment != RestoreType::kRuby) return RestoreItemResult::kInvalidAccess;
    const bool isGold = payment == RestoreType::kGold;
    if (!Pay(player, isGold ? kGoldTID : kRubyTID, ItemPrice(world, row.Grade, isGold))) {
        return isGold ? RestoreItemResult::kNotEnoughGold : RestoreItemResult::kNotEnoughRuby;
    }
    ItemInfo item = entry->item;
    // The copy enters the bag as a new item with a uid of its own.
    item._uid = world.NewUID();
    player.lostItems.erase(entry);
    // Bought back, it is no longer the restore event's to give.
    std::vector<int32_t>& restorable = player.restoreEvent.items;
    // Strikes off one match only: a template lost twice is listed twice, and the other loss stays
    // restorable.
    if (const auto event = std::ranges::find(restorable, item._tableID); event != restorable.end()) {
        restorable.erase(event);
    }
    player.Send(S2C_Item_Get_Send, player.bag.Add(row, item));
    return RestoreItemResult::kSuccess;
}

uint8_t RestorableCardGrade(const Player& player) { return GradeValue(player.restoreEvent.cardGrades); }

uint8_t RestorableDollGrade(const Player& player) { return GradeValue(player.restoreEvent.dollGrades); }

std::vector<int32_t> ListRestorable(Player& player) { return player.restoreEvent.items; }

EventRestoreResult RestoreEventItem(World& world, Player& player, int32_t tid, TicketLeft& left) {
    std::vector<int32_t>& restorable = player.restoreEvent.items;
    const auto entry = std::ranges::find(restorable, tid);
    const ItemTableData* row = world.data.Find<ItemTableData>(tid);
    if (entry == restorable.end() || !row) return EventRestoreResult::kInvalidRestoreItem;
    const RestoreTicketCostTableData* cost = EventCost(world, *row);
    if (!cost) return EventRestoreResult::kInvalidRestoreItem;
    if (!PayTickets(player, cost->MaterialItem, cost->MaterialCount, left)) return EventRestoreResult::kDontHaveTicket;
    // Reached only once the tickets are paid, so a refusal above leaves the template listed.
    restorable.erase(entry);
    Post(player, MailKind::kEventPresent, tid, 1);
    return EventRestoreResult::kSuccess;
}

EventRestoreResult RestoreEventCompanion(World& world, Player& player, bool isDoll, TicketLeft& left) {
    // A reference, so that the erase below changes the player's own list.
    std::vector<uint8_t>& grades = isDoll ? player.restoreEvent.dollGrades : player.restoreEvent.cardGrades;
    const int32_t ticket = world.data.Note(isDoll ? "EventRestoreItemTID_MD" : "EventRestoreItemTID_Transporm");
    // With nothing lost the reply has only this refusal; no ticket is taken.
    if (grades.empty() || !PayTickets(player, ticket, 1, left)) return EventRestoreResult::kDontHaveTicket;
    // Companions are not played: the card or doll leaves the list, and nothing else holds it.
    grades.erase(std::ranges::max_element(grades));
    return EventRestoreResult::kSuccess;
}

}  // namespace vosk::sandbox
