/*
 * Runs boss raids that start on each full hour, from raising the boss to the rewards for those
 * present at its fall. StepRaids notices a new hour and raises a boss, whose UID is kept in the
 * raid's hall; entry and counting both recognise the boss by that UID. CountRaid clears the UID
 * when the boss falls and adds one to the record of each player counted. Those records then unlock
 * the missions, which are claimed in table order and can be reset for a price once all are taken.
 */
#include "sandbox/rules/Raid.h"

#include "maps/worldmap/TeleportInfoTable.h"
#include "platform/Clock.h"
#include "sandbox/Events.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Monsters.h"
#include "sandbox/rules/Travel.h"
#include "wire/WorldMessages.h"
#include "world/actor/NPCTable.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr int64_t kHour = 3'600;
/// The boss rises this many cells beyond where its visitors arrive.
constexpr int kThroneDistance = 12;

// Numbers the hours since the Unix epoch: 7,250 seconds give 2. Two calls differ only when a full
// hour has passed between them, which is how StepRaids sees a start.
int64_t StartHour() { return Clock::UnixSeconds() / kHour; }

const TeleportInfoTableData* HallEntry(const World& world, const BossRaidTableData& raid) {
    return world.data.Find<TeleportInfoTableData>(raid.TeleportInfoTID);
}

/// The hall's boss, while it stands.
Npc* StandingBoss(World& world, const RaidHall& hall) {
    for (Npc& npc : world.npcs) {
        // A fallen boss can still be in the list, so the UID alone is not enough.
        if (npc.uid == hall.bossUID && npc.map && !npc.IsDead()) return &npc;
    }
    return nullptr;
}

RaidHall& HallOf(World& world, const BossRaidTableData& raid) {
    // A hall that the world has not seen yet waits for the next start.
    return world.raidHalls.try_emplace(raid.ID, RaidHall{.lastStartHour = StartHour()}).first->second;
}

}  // namespace

// Runs from 3,600 down to 1 and is never 0: at 7,250 seconds it gives 3,550, and exactly on the
// hour it gives 3,600.
int64_t SecondsToRaidStart() { return kHour - Clock::UnixSeconds() % kHour; }

const BossRaidTableData* AnnouncedRaid(const World& world) {
    const auto raids = world.data.Rows<BossRaidTableData>();
    return raids.empty() ? nullptr : &raids.front();
}

// Open during the last kRaidEntrySeconds before a start, and afterwards for as long as the boss
// stands. The world is not const because HallOf may have to add the hall.
bool IsRaidOpen(World& world, const BossRaidTableData& raid) {
    return SecondsToRaidStart() <= kRaidEntrySeconds || StandingBoss(world, HallOf(world, raid));
}

RaidEntry EnterRaid(World& world, Player& player) {
    const BossRaidTableData* raid = AnnouncedRaid(world);
    const TeleportInfoTableData* entry = raid ? HallEntry(world, *raid) : nullptr;
    Map* hall = entry ? world.FindMap(entry->MapID) : nullptr;
    // A hall implies a raid and an entry row, so both may be dereferenced from here on. A missing
    // table row or map is answered like a closed raid.
    if (!hall || !IsRaidOpen(world, *raid)) return RaidEntry::kNoEntryTime;
    if (!player.CanAct() || player.map == hall) return RaidEntry::kCantEnterState;
    if (player.info._chrLevel < entry->LevelMin) return RaidEntry::kLowLevel;
    // The payment is the last check, so a player refused for time, state or level pays nothing.
    if (!Pay(player, entry->CostItem, entry->Price)) return RaidEntry::kNotEnoughGold;
    Teleport(world, player,
             {hall->row.ID, hall->RandomFreeCell({entry->PosX, entry->PosZ}, entry->RandomRange, world.random)});
    return RaidEntry::kSuccess;
}

void StepRaids(World& world) {
    for (const BossRaidTableData& raid : world.data.Rows<BossRaidTableData>()) {
        RaidHall& hall = HallOf(world, raid);
        if (hall.lastStartHour == StartHour()) continue;
        // Noted even if no boss can rise, so each start is handled once. A boss left standing from
        // an earlier start is not replaced; the next chance is the following hour.
        hall.lastStartHour = StartHour();
        const TeleportInfoTableData* entry = HallEntry(world, raid);
        if (!StandingBoss(world, hall) && entry && world.FindMap(entry->MapID)) RaiseRaidBoss(world, raid);
    }
}

// The raid must have an entry row, which is dereferenced unchecked; StepRaids makes sure of the
// row and its map before calling.
Npc& RaiseRaidBoss(World& world, const BossRaidTableData& raid) {
    const TeleportInfoTableData& entry = *HallEntry(world, raid);
    Map& hall = world.GetMap(entry.MapID);
    // The distance is added along Z: for an entry at Z 20 the boss rises around Z 32.
    const Cell throne = hall.RandomFreeCell({entry.PosX, entry.PosZ + kThroneDistance}, 1, world.random);
    Npc& boss = Spawn(world, world.data.Get<NPCTableData>(raid.NPCTableID), hall, throne);
    // Without this link the hall would not count as open while the boss stands, and CountRaid
    // would not recognise its fall.
    HallOf(world, raid).bossUID = boss.uid;
    for (const Player* player : world.Players()) player->Send(S2C_FieldBoss_SpawnNoti_Send, raid.NPCTableID);
    Events::Say("raid boss {} rose", raid.ID);
    return boss;
}

// May be given any fallen monster: one that no hall knows as its boss changes nothing. It must
// still have its map, since the players are matched against it.
void CountRaid(World& world, const Npc& fallen) {
    for (auto& [raidID, hall] : world.raidHalls) {
        if (hall.bossUID != fallen.uid) continue;
        // Cleared first, so the same fall cannot be counted twice.
        hall.bossUID = kNoUID;
        const BossRaidTableData* raid = world.data.Find<BossRaidTableData>(raidID);
        if (!raid) return;
        const bool hasReward = world.data.Find<ItemTableData>(raid->RewardItemID_Repeat) != nullptr;
        for (Player* player : world.Players()) {
            // Being on the map at the fall is enough, whoever dealt the damage. Players without a
            // session, such as scripted ones, are left out.
            if (player->map != fallen.map || !player->session) continue;
            ++player->raids[raidID].joined;
            if (hasReward && raid->RewardItemCount_Repeat > 0)
                Give(world, *player, raid->RewardItemID_Repeat, raid->RewardItemCount_Repeat);
            player->Send(S2C_BossRaid_BaseRewardGet_Send);
        }
        return;
    }
}

MissionClaim ClaimMission(World& world, Player& player, int32_t raidID, int32_t missionID) {
    const BossRaidTableData* raid = world.data.Find<BossRaidTableData>(raidID);
    if (!raid) return MissionClaim::kLowMissionCount;
    const auto& missions = raid->MissionList;
    const auto mission = std::ranges::find(missions, missionID, &BossRaidRewardData::MissionID);
    if (mission == missions.end()) return MissionClaim::kLowMissionCount;
    RaidRecord& record = player.raids[raidID];
    const auto place = mission - missions.begin();
    // `claimed` is the number of missions taken and also the index of the next one. With 2
    // claimed, places 0 and 1 are already taken, place 2 may be claimed and place 3 must wait for
    // it.
    if (place < record.claimed) return MissionClaim::kAlreadyGet;
    if (place > record.claimed) return MissionClaim::kPrevRewardGet;
    // Joined raids are compared, not spent, so the same raids count towards the later missions
    // too.
    if (record.joined < mission->MissionCount) return MissionClaim::kLowMissionCount;
    ++record.claimed;
    if (world.data.Find<ItemTableData>(mission->MissionItemID) && mission->MissionItemCount > 0)
        Give(world, player, mission->MissionItemID, mission->MissionItemCount);
    return MissionClaim::kSuccess;
}

MissionReset ResetMissions(Player& player, const World& world, int32_t raidID) {
    const BossRaidTableData* raid = world.data.Find<BossRaidTableData>(raidID);
    if (!raid) return MissionReset::kNotAllGetReward;
    RaidRecord& record = player.raids[raidID];
    if (static_cast<size_t>(record.claimed) < raid->MissionList.size()) return MissionReset::kNotAllGetReward;
    // A failed payment leaves the record as it was. A successful one clears both counts, so raids
    // joined beyond the last mission's need are not carried over.
    if (!Pay(player, raid->MissionCount_ResetCostID, raid->MissionCount_ResetCostCount))
        return MissionReset::kNotEnoughCostItem;
    record = {};
    return MissionReset::kSuccess;
}

}  // namespace vosk::sandbox
