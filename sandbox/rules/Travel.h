#pragma once

#include "sandbox/rules/World.h"

// How a player comes onto a map, moves on it and leaves it.

namespace vosk::sandbox {

/// Binds a character to its new game connection. It stays off the map until its client has loaded that.
void Connect(World& world, Player& player, Session& session);
void Disconnect(World& world, Player& player);
/// The client has loaded the map: after entering the game, a teleport or a restart.
void Arrive(World& world, Player& player);

/// Takes one step, which ends an attack. A step that is impossible is answered with the true position.
void Walk(World& world, Player& player, Cell cell);

/// For a player who is on no map, this only changes where it will arrive.
void Teleport(World& world, Player& player, Destination to);
Destination TownOf(World& world, const Player& player);
/// Brings a dead player back to life in town.
void Restart(World& world, Player& player);

/// Numbered as in the replies to an NPC's and a quest's teleport.
enum class TripResult : int16_t { kSuccess, kNoSuchTrip, kNotEnoughGold, kNotNow, kLowLevel, kOverLevel };
/// Pays for a row of the teleport table, and goes there.
TripResult TakeTrip(World& world, Player& player, int32_t teleportTID);

/// A townsperson or portal on the player's map. The client talks to whomever it can tap, however far away.
Npc* FindTownsperson(World& world, const Player& player, int64_t uid);
/// Does nothing unless the player stands by it.
void EnterPortal(World& world, Player& player, const Npc& portal);

}  // namespace vosk::sandbox
