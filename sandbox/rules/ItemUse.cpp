/*
 * Checks whether an item can be used, then uses up one and applies what its options say.
 * `CheckUse` has to succeed right before `UseItem`, which looks the item up without testing the
 * result. `UseItem` consumes and replies before `TakeEffect` runs, then reports the use to quests,
 * missions and achievements.
 */
#include "sandbox/rules/ItemUse.h"

#include "items/data/ItemBoxTables.h"
#include "platform/Clock.h"
#include "sandbox/rules/Achievements.h"
#include "sandbox/rules/Character.h"
#include "sandbox/rules/CompanionDraws.h"
#include "sandbox/rules/Dungeons.h"
#include "sandbox/rules/GuildBenefits.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Missions.h"
#include "sandbox/rules/Quests.h"
#include "sandbox/rules/Skills.h"
#include "sandbox/rules/Stats.h"
#include "sandbox/rules/Travel.h"
#include "wire/ItemMessages.h"
#include "wire/SocialMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

/// From this grade on, what a box gives is announced.
constexpr int32_t kNoticeGrade = 3;
constexpr uint8_t kItemGetTypeEnum_Box = 3;

bool IsBox(const ItemTableData& row) { return row.IsItemBox() || row.ItemSubType == kItemSubType_RandomBox; }

void OpenRandomBox(World& world, Player& player, int32_t boxTID) {
    std::vector<const ItemRandomBoxClientTableData*> lines;
    for (const auto& line : world.data.Rows<ItemRandomBoxClientTableData>()) {
        if (line.ItemTableID == boxTID) lines.push_back(&line);
    }
    // A box without lines gives nothing, though it has already been used up.
    if (lines.empty()) return;
    const auto& line = *lines[world.random.Range(0, static_cast<int>(lines.size()))];
    // The upper bound of `Range` is exclusive, hence the + 1: counts from 2 to 5 are drawn with
    // `Range(2, 6)`.
    Give(world, player, line.RandomItemTableID, world.random.Range(line.ItemCountStart, line.ItemCountLast + 1));
    // A prize of a high grade is news for everyone in the world.
    const ItemTableData* prize = world.data.Find<ItemTableData>(line.RandomItemTableID);
    // Grades below 3 are not announced, nor is a prize without an item row.
    if (!prize || prize->Grade < kNoticeGrade) return;
    for (const Player* someone : world.Players()) {
        someone->Send(S2C_WorldNotify_Item_Get_Send, player.info._nickName, kItemGetTypeEnum_Box, prize->ID, boxTID);
    }
}

void Blink(World& world, Player& player) {
    const Map& map = *player.map;
    // On a map of 100 by 60 cells the middle is (50, 30), and half the width, 50, is passed along
    // with it.
    const Cell middle{map.row.MapSize_X / 2, map.row.MapSize_Y / 2};
    Teleport(world, player, {map.row.ID, map.RandomFreeCell(middle, middle.x, world.random)});
}

// The tests are independent, so one item can have several effects. An option value of 0 counts as
// not having the option.
void TakeEffect(World& world, Player& player, const ItemTableData& row) {
    if (const int hp = OptionOf(row, eOption_HpRecovery)) SetHp(player, player.stats._hp + hp);
    if (const int mp = OptionOf(row, eOption_MpRecovery)) SetMp(player, player.stats._mp + mp);
    if (const int buff = OptionOf(row, eOption_Buff)) AddBuff(world, player, buff);
    if (const int skill = OptionOf(row, eOption_LearnSkill)) Learn(player, skill);
    if (row.ItemSubType == kItemSubType_RandomBox) OpenRandomBox(world, player, row.ID);
    // Comes to nothing for an item without box lines. Gifts are handed out before the teleports
    // below, so those that don't fit fall where the item was used.
    for (const auto& [tid, count] : BoxContents(world, player, row.ID)) Give(world, player, tid, count);
    if (OptionOf(row, eOption_Teleport)) Blink(world, player);
    if (OptionOf(row, eOption_ReturnTown)) Teleport(world, player, TownOf(world, player));
    if (OptionOf(row, eOption_DungeonTimePlus)) ChargeDungeonTime(world, player, row);
    // The search fills in `house` and returns 0 on success. It is repeated here because `CheckUse`
    // keeps only the result, not the house.
    if (int32_t house = 0; OptionOf(row, eOption_ReturnGuildHouse) && FindGuildHouse(world, player, house) == 0) {
        if (const Map* map = world.FindMap(house)) {
            Teleport(world, player, {house, map->RandomFreeCell(map->start, 2, world.random)});
        }
    }
}

}  // namespace

// The order of the checks decides which refusal the client sees when several apply. A missing item
// and a player who can't act share `kNotNow`.
UseResult CheckUse(const World& world, Player& player, int64_t uid) {
    const ItemInfo* item = player.bag.Find(uid);
    if (!item || !player.CanAct()) return UseResult::kNotNow;
    const auto& row = world.data.Get<ItemTableData>(item->_tableID);
    if (row.ItemType != kUseItem) return UseResult::kNotNow;
    if (item->_isLock) return UseResult::kLocked;
    if (!row.IsUseableClass(player.info._tableID)) return UseResult::kWrongClass;
    if (player.info._chrLevel < row.LevelMin) return UseResult::kLowLevel;
    if (row.LevelMax > 0 && player.info._chrLevel > row.LevelMax) return UseResult::kOverLevel;
    // The cooldown is kept by subtype, so using one item also holds back the others of its
    // subtype.
    if (Clock::Now() < player.nextUseTime[row.ItemSubType]) return UseResult::kCoolingDown;
    if (KnowsAnyStep(world, player, OptionOf(row, eOption_LearnSkill))) return UseResult::kAlreadyLearned;
    // A box needs one free entry, even if its contents would join a stack; the box itself still
    // counts. With 100 of 100 entries taken it is refused. Further contents that don't fit are
    // left to `Give`.
    if (IsBox(row) && std::ssize(player.bag.items) >= player.info._itemInvenSize) return UseResult::kInventoryFull;
    if (OptionOf(row, eOption_Teleport) && !player.map->row.IsUseTeleport) return UseResult::kNoTeleportHere;
    if (int32_t house = 0; OptionOf(row, eOption_ReturnGuildHouse)) {
        // The number is cast as it is, so what `FindGuildHouse` returns must match the values of
        // `UseResult`, with 0 for success.
        return static_cast<UseResult>(FindGuildHouse(world, player, house));
    }
    if (OptionOf(row, eOption_DungeonTimePlus)) return CheckDungeonCharge(world, player, row);
    return UseResult::kSuccess;
}

void UseItem(World& world, Player& player, int64_t uid, const std::function<void(int64_t)>& reply) {
    // The row belongs to the world's data, not to the bag, so it stays usable after `Consume`
    // erases the last of the item.
    const auto& row = world.data.Get<ItemTableData>(player.bag.Find(uid)->_tableID);
    player.nextUseTime[row.ItemSubType] = ReadyTime(row.UseDelay);
    ++player.totals.itemsUsed;
    const int64_t left = Consume(player, uid, 1);
    // A doll or card box tells what it gave, with the count left, before the use is answered: the client shows the
    // result only for a box that it still holds.
    const bool isCompanionBox = OpenCompanionBox(world, player, row.ID, uid, left);
    reply(left);
    // The user's own client plays the effect from the reply.
    for (const Player* other : world.Players()) {
        // Only players who have the user in view are told.
        if (other != &player && other->inView.contains(player.uid)) {
            other->Send(S2C_Item_Use_Notify_Send, player.uid, row.ID);
        }
    }
    // A companion box has already handed out its contents, so it skips the ordinary effects; the
    // counters below still run for it.
    if (!isCompanionBox) TakeEffect(world, player, row);
    AdvanceQuest(world, player, kMissionClearType_ItemUse, row.ID);
    CountMissions(world, player, kMissionClearType_ItemUse, row.ID);
    CountAchievements(world, player, kMissionClearType_ItemUse, row.ID);
}

std::vector<std::pair<int32_t, int32_t>> BoxContents(const World& world, const Player& player, int32_t boxTID) {
    std::vector<std::pair<int32_t, int32_t>> contents;
    for (const ItemBoxTableData& line : world.data.Rows<ItemBoxTableData>()) {
        // A line without a class is for everyone. A box with one such line and one line for each
        // of two classes gives a player of either class two entries.
        const bool isForClass = line.CharacterID == eCharacterID_None || line.CharacterID == player.info._tableID;
        if (line.ItemTID == boxTID && isForClass) contents.emplace_back(line.GetItem_TableID, line.Count);
    }
    return contents;
}

}  // namespace vosk::sandbox
