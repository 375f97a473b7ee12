#pragma once

#include "sandbox/rules/World.h"
#include "wire/CharacterMoveInfo.h"
#include "wire/MonsterMoveInfo.h"

namespace vosk::sandbox {

CharacterMoveInfo MoveInfo(const World& world, const Player& player);
MonsterMoveInfo MoveInfo(const Npc& npc);

/// Tells a client of the actors and drops that have come near or gone far.
void UpdateView(World& world, Player& viewer);
/// Tells a client of one actor, however far it is.
void ShowTo(const World& world, Player& viewer, Actor& actor);
void HideFrom(Player& viewer, Actor& actor);

}  // namespace vosk::sandbox
