#pragma once

#include "sandbox/rules/World.h"

namespace vosk::sandbox {

struct Blow {
    int damage = 0;
    bool isMiss = false;
    bool isCritical = false;
};

/// Whether `target` is a living monster, or a living player where players may fight.
bool MayAttack(const Player& player, Actor& target);
/// Whether `target` is within `range` cells, counting its size and a step that the client has not seen yet.
bool IsInReach(const Player& player, Actor& target, int range);

/// Starts the loop of swings that lasts until the target is dead or out of reach, or the player walks or stops.
/// Asking again changes nothing.
void StartAttack(World& world, Player& player, int64_t targetUID);
/// A living player's next swing, or a dead one's restart.
void StepFight(World& world, Player& player);

/// A blow of `percent` times the attacker's strength. Only a plain one, of 100 %, can miss.
Blow RollBlow(World& world, Actor& attacker, Actor& target, int percent = 100);
/// Announces a plain attack and deals its damage.
void Swing(World& world, Actor& attacker, Actor& target, int milliseconds, bool isRanged);
/// Deals damage. A monster turns on its attacker, and a death brings its rewards or its penalty.
void Hurt(World& world, Actor& target, int damage, Actor* attacker);

}  // namespace vosk::sandbox
