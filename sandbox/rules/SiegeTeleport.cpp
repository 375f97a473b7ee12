/*
 * Splits a siege teleport into two steps joined by `player.paidSiegePoint`. `PayForSiegeTeleport`
 * checks side, phase and price and notes the point; `TakeSiegeTeleport` later matches the
 * requested point against that note, clears it and moves the player.
 */
#include "sandbox/rules/SiegeTeleport.h"

#include "guild/siege/SiegeTables.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "sandbox/rules/Guild.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Siege.h"
#include "sandbox/rules/Travel.h"
#include "wire/ConnectionMessages.h"

namespace vosk::sandbox {
namespace {

const SiegeTableData* RowOf(World& world, const Castle& castle) {
    return world.data.Find<SiegeTableData>(castle.info._tid);
}

/// Whether the player's guild has entered the castle's next siege.
bool IsEntered(World& world, const Player& player, const Castle& castle) {
    const StoredGuild* guild = GuildOf(world, player);
    // A uid of 0 or below is no real guild here, the same rule that `IsLordOf` keeps.
    return guild && guild->info.uid > 0 &&
           std::ranges::any_of(castle.entries, [&](const auto& entry) { return entry._guildUID == guild->info.uid; });
}

}  // namespace

SiegeTeleportResult PayForSiegeTeleport(World& world, Player& player, int32_t castleTID, int32_t teleportTID) {
    Castle* castle = FindCastle(world, castleTID);
    const SiegeTableData* row = castle ? RowOf(world, *castle) : nullptr;
    const auto* point = world.data.Find<TeleportInfoTableData>(teleportTID);
    // `row` is null when the castle is, so this one test covers both, and `castle` may be
    // dereferenced from here on.
    if (!row || !point || !point->IsShowList || !player.CanAct()) return SiegeTeleportResult::kCantAction;
    const bool isLord = IsLordOf(world, player, *castle);
    if (!isLord && !IsEntered(world, player, *castle)) return SiegeTeleportResult::kNotEntryGuild;
    // Each side has its own group of points; naming a point of the other side's group is refused
    // just below.
    const int32_t group = isLord ? row->TeleportGroupID_Defense : row->TeleportGroupID_Offensive;
    if (point->GroupID != group) return SiegeTeleportResult::kCantAction;
    const CastlePhase phase = PhaseOf(world, *castle);
    if (isLord && phase == CastlePhase::kBeforeDeclaration) return SiegeTeleportResult::kNotDefenderTeleportTime;
    if (!isLord && phase != CastlePhase::kCombat) return SiegeTeleportResult::kNotAttackerTeleportTime;
    // The last check, so that no refusal above costs the player anything.
    if (!Pay(player, point->CostItem, point->Price)) return SiegeTeleportResult::kNotEnoughCostItem;
    player.Send(PacketHelper::S2C_CharacterInfo_Send, player.info);
    // There is room for one point: paying for another replaces the one noted before.
    player.paidSiegePoint = teleportTID;
    return SiegeTeleportResult::kSuccess;
}

// A point belongs to a siege if its group is either side's group in any castle's row.
bool IsSiegePoint(World& world, int32_t teleportTID) {
    const auto* point = world.data.Find<TeleportInfoTableData>(teleportTID);
    if (!point) return false;
    return std::ranges::any_of(world.data.Rows<SiegeTableData>(), [&](const SiegeTableData& castle) {
        return point->GroupID == castle.TeleportGroupID_Defense || point->GroupID == castle.TeleportGroupID_Offensive;
    });
}

bool TakeSiegeTeleport(World& world, Player& player, int32_t teleportTID) {
    const auto* point = world.data.Find<TeleportInfoTableData>(teleportTID);
    const Map* map = point ? world.FindMap(point->MapID) : nullptr;
    // A refusal here keeps the paid point, so the player can ask again once able to act.
    if (!map || player.paidSiegePoint != teleportTID || !player.CanAct()) return false;
    // Cleared before the move, so one payment carries the player once.
    player.paidSiegePoint = 0;
    Teleport(world, player,
             {point->MapID, map->RandomFreeCell({point->PosX, point->PosZ}, point->RandomRange, world.random)});
    return true;
}

}  // namespace vosk::sandbox
