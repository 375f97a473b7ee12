/*
 * Keeps a spot on a map busy. AddCrowd sets up a lair of monsters and a group of player characters
 * around one cell, and StepCrowd then gives each of those characters a turn. In its turn a
 * character regains full health, looks for prey near its home cell, and attacks it or walks a
 * step.
 */
#include "sandbox/rules/Crowd.h"

#include <fmt/format.h>

#include "platform/Clock.h"
#include "sandbox/rules/Character.h"
#include "sandbox/rules/Combat.h"
#include "sandbox/rules/Monsters.h"
#include "sandbox/rules/Stats.h"
#include "world/actor/NPCTable.h"
#include "world/player/CharacterTable.h"

namespace vosk::sandbox {
namespace {

/// Tough enough for a long fight, and too meek to start one with a visitor.
constexpr int32_t kCrowdMonster = 1003;
constexpr int kCrowdRange = 10;

// The number is read before the entry is added, so the first extra gets 0, the knight's class and
// the name Extra1. Later ones take the next classes in turn and start over after the last.
void AddExtra(World& world, Map& map, Cell home) {
    const auto number = static_cast<int32_t>(world.crowd.size());
    Extra& extra = world.crowd.emplace_back();
    extra.home = home;
    UserCharacterInfo& info = extra.player.info;
    info._chrUID = world.NewUID();
    info._tableID = eCharacterID_Knight + number % (eCharacterID_Max - eCharacterID_Knight);
    info._nickName = fmt::format("Extra{}", number + 1);
    Outfit(world, extra.player);
    // Copied once Outfit has run, because Play restores the bag from it.
    extra.supplies = extra.player.bag;
    info._mapNum = map.row.ID;
    world.Add(extra.player, map, map.RandomFreeCell(home, kCrowdRange, world.random));
}

Npc* NearestPrey(World& world, const Extra& extra) {
    const Player& player = extra.player;
    Npc* nearest = nullptr;
    for (Npc& npc : world.npcs) {
        if (npc.map != player.map || !MayAttack(player, npc)) continue;
        // A monster busy with someone else is left to them.
        if (npc.target != kNoUID && npc.target != player.uid) continue;
        if (Distance(npc.cell, extra.home) > 2 * kCrowdRange) continue;
        if (!nearest || Distance(npc.cell, player.cell) < Distance(nearest->cell, player.cell)) nearest = &npc;
    }
    return nearest;
}

void Play(World& world, Extra& extra) {
    Player& player = extra.player;
    // Comes before the early return, so an extra in the middle of a fight is healed too.
    player.stats._hp = player.stats._maxHp;
    if (player.target != kNoUID || Clock::Now() < player.nextStepTime) return;
    player.nextStepTime = Clock::Now() + StepMilliseconds(world, player) / 1000.0;
    player.bag = extra.supplies;

    const Npc* prey = NearestPrey(world, extra);
    if (prey) StartAttack(world, player, prey->uid);
    // Still no target means there was no prey or the attack did not start; the extra then walks
    // towards the prey, or wanders near home.
    if (player.target != kNoUID) return;
    const Cell goal = prey ? prey->cell : player.map->RandomFreeCell(extra.home, kCrowdRange, world.random);
    if (const auto step = player.map->StepToward(player.cell, goal, 1)) world.Move(player, *step);
}

}  // namespace

void AddCrowd(World& world, int count, Destination place) {
    Map& map = world.GetMap(place.mapID);
    // An odd count favours the players: 5 asks for 2 monsters and adds 3 players.
    AddLair(world, world.data.Get<NPCTableData>(kCrowdMonster), map, place.cell, kCrowdRange, count / 2);
    for (int i = count / 2; i < count; ++i) AddExtra(world, map, place.cell);
}

void StepCrowd(World& world) {
    for (Extra& extra : world.crowd) Play(world, extra);
}

}  // namespace vosk::sandbox
