/*
 * Moves a player between connections and maps. A change of map has two halves: Depart takes the
 * player off its map and writes the destination into player.info, and Arrive reads that place back
 * to put the player on the new map. In between, player.map is null. World keeps the occupancy and
 * the player list, and View sends what the clients see.
 */
#include "sandbox/rules/Travel.h"

#include "maps/worldmap/TeleportInfoTable.h"
#include "sandbox/Events.h"
#include "sandbox/rules/Character.h"
#include "sandbox/rules/Dungeons.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Quests.h"
#include "sandbox/rules/Scenario.h"
#include "sandbox/rules/Stats.h"
#include "sandbox/rules/View.h"
#include "wire/WorldMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

/// The client asks for its next cell a little before it has reached the last.
constexpr int kLongestStep = 2;
constexpr int kPortalReach = 4;
constexpr int kArrivalSearch = 4;

/// The cell asked for, or when someone stands there the nearest free one, so that arrivals do not stand on each other.
Cell ArrivalCell(const Map& map, Cell wanted) {
    if (map.IsFree(wanted)) return wanted;
    // Searches outwards in square rings, so the nearest free cell wins. The last ring, 4, ends a
    // square of 9 by 9 cells.
    for (int ring = 1; ring <= kArrivalSearch; ++ring) {
        for (int dz = -ring; dz <= ring; ++dz) {
            for (int dx = -ring; dx <= ring; ++dx) {
                const Cell cell{wanted.x + dx, wanted.z + dz};
                // Only the rim of each square is tested, as the inside belonged to smaller rings.
                // In ring 2, dx 1 and dz 0 give 1 and are skipped.
                if (std::max(std::abs(dx), std::abs(dz)) == ring && map.IsFree(cell)) return cell;
            }
        }
    }
    // With no free cell in reach, the player shares the wanted one rather than failing to arrive.
    return wanted;
}

void Depart(World& world, Player& player, Destination to) {
    world.Remove(player);
    player.info._mapNum = to.mapID;
    player.info._x = to.cell.x;
    player.info._z = to.cell.z;
}

}  // namespace

void Connect(World& world, Player& player, Session& session) {
    // Takes the player off any map it still stands on. This has to precede the assignment below,
    // because Disconnect clears the session.
    Disconnect(world, player);
    player.session = &session;
}

void Disconnect(World& world, Player& player) {
    player.session = nullptr;
    world.Remove(player);
    if (player.IsDead()) Restart(world, player);
}

void Arrive(World& world, Player& player) {
    // Clears an earlier arrival, which would otherwise leave the player listed and counted twice.
    // It also frees the player's own cell before the search.
    world.Remove(player);
    Map& map = world.GetMap(player.info._mapNum);
    const Cell cell = ArrivalCell(map, {player.info._x, player.info._z});
    player.info._x = cell.x;
    player.info._z = cell.z;
    world.Add(player, map, cell);
    for (Player* viewer : world.Players()) UpdateView(world, *viewer);
    // The own actor has no model until it gets its move.
    ShowTo(world, player, player);
    // Cleared only after the views went out, since MoveInfo copies it into isTeleport.
    player.isArriving = false;
    player.Send(S2C_Character_AttackSpeed_Send, SwingMilliseconds(world, player));
    CheckQuest(world, player);
    CheckScenarioQuest(world, player);
    ArriveInDungeon(world, player);
    Events::Say("entered {} {}", player.info._nickName, player.info._mapNum);
}

void Walk(World& world, Player& player, Cell cell) {
    if (!player.CanAct()) return;
    // The attack ends even when the step is then refused.
    player.target = kNoUID;
    if (player.map->IsWalkable(cell) && Distance(player.cell, cell) <= kLongestStep) {
        world.Move(player, cell);
    } else {
        ShowTo(world, player, player);
    }
}

void Teleport(World& world, Player& player, Destination to) {
    if (!player.map) return Depart(world, player, to);
    // Must come before Depart: Tell reaches those who have the player in view, and Depart removes
    // it from every view.
    world.Tell(player.uid, S2C_Character_TeleportNoti_Send, player.uid);
    Depart(world, player, to);
    // Set before MoveInfo is built, so that the message is marked as a teleport. Its position is
    // already the destination, which Depart wrote.
    player.isArriving = true;
    player.Send(S2C_Character_Teleport_Send, to.mapID, MoveInfo(world, player));
}

Destination TownOf(World& world, const Player& player) {
    const Map& town = world.GetMap(world.GetMap(player.info._mapNum).row.ReturnTownID);
    return {town.row.ID, town.start};
}

void Restart(World& world, Player& player) {
    // Looked up before Depart overwrites the map number that it depends on.
    const Destination town = TownOf(world, player);
    Depart(world, player, town);
    SetHp(player, player.stats._maxHp);
    SetMp(player, player.stats._maxMp);
    player.Send(S2C_Restart_Send, town.mapID, town.cell.x, 0, town.cell.z);
}

TripResult TakeTrip(World& world, Player& player, int32_t teleportTID) {
    const auto* row = world.data.Find<TeleportInfoTableData>(teleportTID);
    const Map* map = row ? world.FindMap(row->MapID) : nullptr;
    if (!map) return TripResult::kNoSuchTrip;
    if (!player.CanAct()) return TripResult::kNotNow;
    if (player.info._chrLevel < row->LevelMin) return TripResult::kLowLevel;
    // A LevelMax of 0 or 1 means no upper limit.
    if (row->LevelMax > 1 && player.info._chrLevel > row->LevelMax) return TripResult::kOverLevel;
    // Payment is the last check, so a refused trip costs nothing.
    if (!Pay(player, row->CostItem, row->Price)) return TripResult::kNotEnoughGold;
    Teleport(world, player, {row->MapID, map->RandomFreeCell({row->PosX, row->PosZ}, row->RandomRange, world.random)});
    return TripResult::kSuccess;
}

Npc* FindTownsperson(World& world, const Player& player, int64_t uid) {
    // FindNear compares maps only, so distance plays no part here. Monsters and other players give
    // null.
    Actor* actor = player.CanAct() ? world.FindNear(player, uid) : nullptr;
    Npc* npc = actor ? actor->AsNpc() : nullptr;
    return npc && !npc->IsMonster() ? npc : nullptr;
}

void EnterPortal(World& world, Player& player, const Npc& portal) {
    if (Distance(player.cell, portal.cell) <= kPortalReach) Teleport(world, player, portal.portal);
}

}  // namespace vosk::sandbox
