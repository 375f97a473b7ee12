/*
 * Runs the time that a player may spend in groups of dungeons. Allowance is the way to a group's
 * remaining time: it renews the record where needed before handing it out, so callers never see a
 * stale one. EnterDungeon checks and charges the entry, ArriveInDungeon starts the count, and
 * StepDungeon subtracts the time that has passed until nothing is left. CheckDungeonCharge and
 * ChargeDungeonTime let an item add time.
 */
#include "sandbox/rules/Dungeons.h"

#include <cmath>

#include "engine/Math.h"
#include "maps/dungeon/DungeonTables.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "platform/Clock.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Missions.h"
#include "sandbox/rules/Stats.h"
#include "sandbox/rules/Travel.h"
#include "wire/WorldMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// Between two notices of the time left; each notice starts the wait again.
constexpr double kNoticeSeconds = 60;
constexpr int32_t kDaily = 1;

/// The group's allowance, granted afresh when its cycle has turned and with its charges counted from today.
Player::DungeonTime& Allowance(Player& player, const DungeonTimeResetTableData& rules) {
    // Creates the record on the player's first contact with the group.
    Player::DungeonTime& time = player.dungeonTimes[rules.ID];
    // A group that never resets is granted its time once.
    const int64_t period = rules.TimeResetCycle == kResetCycleType_None ? 0 : PeriodNow(rules.TimeResetCycle);
    // The new grant replaces what is left, so unused or added time does not carry over to the next
    // cycle.
    if (time.period != period) {
        time.period = period;
        time.seconds = rules.TimeDefault;
    }
    // Charges follow the day whatever the group's cycle is, so a group with a longer cycle keeps
    // its time overnight but may be charged again.
    if (const int64_t today = PeriodNow(kDaily); time.chargeDay != today) {
        time.chargeDay = today;
        time.charges = 0;
    }
    return time;
}

// Seconds are rounded up, so 0.2 is sent as 1 and the client sees 0 only when the time is spent.
DungeonTimeInfo Record(int32_t groupID, const Player::DungeonTime& time) {
    return {._tid = groupID,
            ._endTimeSeconds = SaturatingCast<int32_t>(std::ceil(std::max(0.0, time.seconds))),
            ._chargeCount = time.charges};
}

/// What the player holds of a currency or an item, as the client counts it.
int64_t Holding(Player& player, int32_t tid) {
    if (const int64_t* purse = Purse(player, tid)) return *purse;
    const ItemInfo* stack = player.bag.FindTemplate(tid);
    return stack ? stack->_itemCount : 0;
}

void TellTime(const World& world, Player& player, int32_t groupID) {
    const auto* rules = world.data.Find<DungeonTimeResetTableData>(groupID);
    if (rules) player.Send(S2C_DungeonTimeInfoUpdate_Send, Record(groupID, Allowance(player, *rules)));
    player.nextDungeonNotice = Clock::Now() + kNoticeSeconds;
}

}  // namespace

// Reading the list can change the player, as Allowance renews records on the way.
std::vector<DungeonTimeInfo> DungeonTimes(const World& world, Player& player) {
    std::vector<DungeonTimeInfo> records;
    for (const DungeonTimeResetTableData& rules : world.data.Rows<DungeonTimeResetTableData>()) {
        records.push_back(Record(rules.ID, Allowance(player, rules)));
    }
    return records;
}

DungeonEntry EnterDungeon(World& world, Player& player, int32_t dungeonTID) {
    const auto* row = world.data.Find<DungeonTableData>(dungeonTID);
    const auto* point = row ? world.data.Find<TeleportInfoTableData>(row->TeleportTID) : nullptr;
    const auto* rules = row ? world.data.Find<DungeonTimeResetTableData>(row->DungeonTimeResetTID) : nullptr;
    const Map* map = point ? world.FindMap(point->MapID) : nullptr;
    // The row is tested first, as the tests after it read through it.
    if (!row || !row->IsShow || !rules || !map || !player.CanAct()) return DungeonEntry::kCantAction;
    if (!row->IsOpen) return DungeonEntry::kNotOpen;
    if (Allowance(player, *rules).seconds <= 0) return DungeonEntry::kTimeOver;
    // Looks without taking, so that the level can still refuse the player at no cost; Pay below is
    // the step that spends.
    if (Holding(player, row->CostItem_ID) < row->CostItem_Count) return DungeonEntry::kNotEnoughCost;
    // Without a lower bound the upper one is not checked, as on the client.
    const int level = player.info._chrLevel;
    // With bounds 10 and 20, level 21 is over and level 9 is low. With -1 and 20, level 30 may
    // enter.
    if (row->EnterLevelMin != -1 && row->EnterLevelMax != -1 && level > row->EnterLevelMax) {
        return DungeonEntry::kOverLevel;
    }
    if (row->EnterLevelMin != -1 && level < row->EnterLevelMin) return DungeonEntry::kLowLevel;
    if (!Pay(player, row->CostItem_ID, row->CostItem_Count)) return DungeonEntry::kNotEnoughCost;
    const Cell cell = map->RandomFreeCell({point->PosX, point->PosZ}, point->RandomRange, world.random);
    Teleport(world, player, {point->MapID, cell});
    return DungeonEntry::kSuccess;
}

// A dungeon's map is known only through its teleport point, so each dungeon's point is looked up
// until one leads to the map. The first match in table order decides.
int32_t DungeonGroupOf(const World& world, int32_t mapID) {
    for (const DungeonTableData& dungeon : world.data.Rows<DungeonTableData>()) {
        const auto* point = world.data.Find<TeleportInfoTableData>(dungeon.TeleportTID);
        if (point && point->MapID == mapID) return dungeon.DungeonTimeResetTID;
    }
    return 0;
}

void ArriveInDungeon(const World& world, Player& player) {
    const int32_t group = DungeonGroupOf(world, player.info._mapNum);
    if (group == 0) return;
    // StepDungeon subtracts the time since this moment. Without a fresh start here, the time spent
    // elsewhere since the last count would be taken off too.
    player.dungeonCountedAt = Clock::Now();
    TellTime(world, player, group);
}

void StepDungeon(World& world, Player& player) {
    if (!player.map || player.isArriving || !player.session) return;
    const int32_t group = DungeonGroupOf(world, player.map->row.ID);
    const auto* rules = group != 0 ? world.data.Find<DungeonTimeResetTableData>(group) : nullptr;
    if (!rules) return;
    Player::DungeonTime& time = Allowance(player, *rules);
    const double now = Clock::Now();
    // Measured by the clock and not by the number of steps: with 90 seconds left and the last
    // count half a second ago, 89.5 remain. The result stops at 0.
    time.seconds = std::max(0.0, time.seconds - (now - player.dungeonCountedAt));
    player.dungeonCountedAt = now;
    if (time.seconds <= 0) {
        player.Send(S2C_DungeonTimeOut_Send);
        Teleport(world, player, TownOf(world, player));
        // Leaves at once, as a notice of the remaining time has no place after the timeout.
        return;
    }
    if (now >= player.nextDungeonNotice) TellTime(world, player, group);
}

UseResult CheckDungeonCharge(const World& world, Player& player, const ItemTableData& row) {
    const auto* rules = world.data.Find<DungeonTimeResetTableData>(OptionOf(row, eOption_DungeonTimeGroupID));
    if (!rules) return UseResult::kNotNow;
    const Player::DungeonTime& time = Allowance(player, *rules);
    // A maximum of -1 means no daily limit.
    if (rules->MaxDailyChargeCount != -1 && time.charges >= rules->MaxDailyChargeCount) {
        return UseResult::kNoDungeonCharges;
    }
    // Any time below the maximum lets the item be used, even if part of its time will be cut off.
    if (time.seconds >= rules->MaxTime) return UseResult::kDungeonTimeFull;
    return UseResult::kSuccess;
}

// Does not repeat the checks of CheckDungeonCharge, so the caller has to make them first.
void ChargeDungeonTime(const World& world, Player& player, const ItemTableData& row) {
    const int32_t group = OptionOf(row, eOption_DungeonTimeGroupID);
    const auto* rules = world.data.Find<DungeonTimeResetTableData>(group);
    if (!rules) return;
    Player::DungeonTime& time = Allowance(player, *rules);
    // With a maximum of 3600 and 3500 left, an item of 600 brings the time to 3600 and the other
    // 500 are lost.
    time.seconds = std::min<double>(rules->MaxTime, time.seconds + OptionOf(row, eOption_DungeonTimePlus));
    ++time.charges;
    // A player outside the group's dungeons gets no notice from here.
    if (player.map && DungeonGroupOf(world, player.map->row.ID) == group) TellTime(world, player, group);
}

}  // namespace vosk::sandbox
