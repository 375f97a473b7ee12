#pragma once

#include <cstdint>

// The teleports into a siege.

namespace vosk::sandbox {

class World;
struct Player;

/// As the client numbers them.
enum class SiegeTeleportResult : uint8_t {
    kSuccess,
    kNotEntryGuild,
    kNotAttackerTeleportTime,
    kNotDefenderTeleportTime,
    kNotEnoughCostItem,
    kCantAction,
};
/// Pays for an assembly point of the player's side of a castle's siege: the defenders' while its guild holds the
/// castle, from the declaration on; the attackers' while its guild has entered the siege, once it is fought. The
/// map teleport to that point then takes the player there.
SiegeTeleportResult PayForSiegeTeleport(World& world, Player& player, int32_t castleTID, int32_t teleportTID);
/// Whether that row of the teleport table is an assembly point of a siege.
bool IsSiegePoint(World& world, int32_t teleportTID);
/// Takes the player to the assembly point that it has paid for, once. False when it paid for no other.
bool TakeSiegeTeleport(World& world, Player& player, int32_t teleportTID);

}  // namespace vosk::sandbox
