/*
 * Handles items lying on the ground, from the monster's death to their removal. DropLoot rolls the
 * table and lays what it wins through PlaceDrop, which records the item in the world's drops with
 * the time it was laid. PickUp and StepDrops both take a drop away through RemoveDrop, so players'
 * views and the world's drops stay in step.
 */
#include "sandbox/rules/Drops.h"

#include "maps/monsters/NPCDropTable.h"
#include "platform/Clock.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Quests.h"
#include "wire/WorldMessages.h"
#include "world/actor/NPCTable.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

/// As in the client, which removes a drop by itself after a minute and leaves those of others alone for 6 s.
constexpr int kLifeSeconds = 60, kOwnerSeconds = 6;
// In cells, the limit itself included.
constexpr int kPickUpReach = 2;

/// The drop table has no column for it.
int DropPercent(const Npc& monster, const ItemTableData& item) {
    if (monster.IsBoss()) return item.IsEquipment() ? 60 : 100;
    if (item.IsWeapon()) return 12;
    return item.IsEquipment() ? 6 : 20;
}

// The UID is taken by value because StepDrops passes the key of the very entry that is erased
// here.
void RemoveDrop(World& world, int64_t uid) {
    world.Tell(uid, S2C_WorldMap_DropItem_Remove_Send, uid);
    for (Player* player : world.Players()) player->inView.erase(uid);
    world.drops.erase(uid);
}

}  // namespace

int64_t PlaceDrop(World& world, const Map& map, Cell cell, DropItemInfo info) {
    info._uid = world.NewUID();
    info._deleteTime = kLifeSeconds;
    info._x = cell.x;
    info._z = cell.z;
    world.drops[info._uid] = {info, &map, Clock::Now()};
    return info._uid;
}

void DropLoot(World& world, const Npc& monster, const Player& killer) {
    for (const NPCDropTableData& row : world.data.Rows<NPCDropTableData>()) {
        if (row.NPCTID != monster.row->ID) continue;
        const auto& item = world.data.Get<ItemTableData>(row.DropItemTID);
        if (!item.IsUseableClass(killer.info._tableID)) continue;
        // The item drops when the roll is below the percentage: at 12, a roll of 11 drops it and
        // 12 does not. Each row is rolled on its own, so one monster can leave several items.
        if (world.random.Range(0, 100) >= DropPercent(monster, item)) continue;
        PlaceDrop(world, *monster.map, monster.map->RandomFreeCell(monster.cell, monster.row->NPCSize, world.random),
                  {._itemTableID = item.ID,
                   ._itemCount = row.DropItemCount,
                   ._dropNPCTID = row.NPCTID,
                   ._dropChrUID = monster.uid,
                   ._chrUID = killer.uid});
    }
}

PickUpResult PickUp(World& world, Player& player, int64_t dropUID) {
    const auto found = world.drops.find(dropUID);
    if (found == world.drops.end() || !player.CanAct()) return PickUpResult::kTooFar;
    // A copy, since RemoveDrop erases the entry while its template and count are still needed
    // below.
    const Drop drop = found->second;
    if (drop.map != player.map || Distance(drop.GetCell(), player.cell) > kPickUpReach) return PickUpResult::kTooFar;
    // For the first 6 seconds only the owner gets past this; from then on, whoever is in reach
    // does.
    if (drop.info._chrUID != player.uid && Clock::Now() < drop.time + kOwnerSeconds) return PickUpResult::kNotYours;
    // Checked before the drop is removed, so a full bag leaves it on the ground.
    if (!HasRoomFor(world, player, drop.info._itemTableID)) return PickUpResult::kInventoryFull;

    RemoveDrop(world, dropUID);
    Give(world, player, drop.info._itemTableID, drop.info._itemCount);
    ++player.totals.pickUps;
    AdvanceQuest(world, player, kMissionClearType_Quest_ItemPickUp, drop.info._itemTableID);
    return PickUpResult::kSuccess;
}

void StepDrops(World& world) {
    // UIDs rise, so the first is the oldest.
    while (!world.drops.empty() && Clock::Now() >= world.drops.begin()->second.time + kLifeSeconds) {
        // Each removal brings the next oldest to the front, and the loop ends at the first drop
        // younger than a minute.
        RemoveDrop(world, world.drops.begin()->first);
    }
}

}  // namespace vosk::sandbox
