/*
 * Keeps the maps and who stands on them, and advances the rules in a fixed order. The actor index,
 * the player list and the occupants counted on each cell must agree, so actors are placed through
 * Add, Move and Remove, which update them together. Step runs the rules on every call but
 * refreshes the clients' views less often.
 */
#include "sandbox/rules/World.h"

#include "platform/Clock.h"
#include "sandbox/rules/Character.h"
#include "sandbox/rules/Combat.h"
#include "sandbox/rules/Crowd.h"
#include "sandbox/rules/Drops.h"
#include "sandbox/rules/Dungeons.h"
#include "sandbox/rules/GuildBenefits.h"
#include "sandbox/rules/Monsters.h"
#include "sandbox/rules/Pvp.h"
#include "sandbox/rules/Raid.h"
#include "sandbox/rules/Skills.h"
#include "sandbox/rules/View.h"
#include "wire/WorldMessages.h"
#include "world/actor/NPCTable.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr double kViewSeconds = 0.25;

int32_t Number(const XmlNode& node, std::string_view attribute) {
    // A missing attribute reads as 0, while text that does not start with a number makes std::stoi
    // throw.
    return std::stoi(std::string(node.Get(attribute, "0")));
}

Cell CellOf(const XmlNode& node) { return {Number(node, "x"), Number(node, "z")}; }

}  // namespace

World::World(const std::filesystem::path& site, uint64_t seed) : data(site), random(seed), seed(seed) {
    // Runs in the body, when all members are built, including the private maps that are declared
    // last.
    for (const XmlNode& place : data.Places().children) Populate(place);
}

void World::Populate(const XmlNode& place) {
    const auto& mapRow = data.Get<WorldMapTableData>(Number(place, "id"));
    // A place listed again under the same id adds to the first map instead of replacing it. Actors
    // may keep pointers to it, as std::map does not move its elements.
    Map& map = _maps.try_emplace(mapRow.ID, mapRow, CellOf(place)).first->second;
    for (const XmlNode& node : place.children) {
        const auto& row = data.Get<NPCTableData>(Number(node, "id"));
        if (node.tag == "Monsters") {
            AddLair(*this, row, map, CellOf(node), Number(node, "radius"), Number(node, "count"));
        } else {
            // Any other tag places a single NPC. Without the three destination attributes its
            // portal is all zeros.
            Spawn(*this, row, map, CellOf(node)).portal = {Number(node, "toMap"),
                                                           {Number(node, "toX"), Number(node, "toZ")}};
        }
    }
}

void World::Step() {
    StepCrowd(*this);
    StepDuelists(*this);
    // A copy, since a restart takes its player off the map.
    for (Player* player : std::vector(_players)) {
        StepBuffs(*this, *player);
        StepRecovery(*this, *player);
        StepFight(*this, *player);
        StepDungeon(*this, *player);
    }
    StepNpcs(*this);
    StepRaids(*this);
    StepDrops(*this);
    StepMarket(*this);
    StepGuildHouses(*this);
    StepSieges(*this);

    if (Clock::Now() < _nextViewTime) return;
    // Counted from now and not from the missed time, so a late step is not followed by a burst of
    // refreshes.
    _nextViewTime = Clock::Now() + kViewSeconds;
    for (Player* player : _players) UpdateView(*this, *player);
}

Map* World::FindMap(int32_t id) {
    const auto found = _maps.find(id);
    return found != _maps.end() ? &found->second : nullptr;
}

Actor* World::FindNear(const Actor& near, int64_t uid) {
    const auto found = _actors.find(uid);
    // Only actors on a map are indexed, so the result is null when `near` itself is on none.
    return found != _actors.end() && found->second->map == near.map ? found->second : nullptr;
}

void World::Add(Actor& actor, Map& map, Cell cell) {
    // SetCell counts the occupant through actor.map, so the map has to be set first.
    actor.map = &map;
    SetCell(actor, cell);
    _actors[actor.uid] = &actor;
    if (Player* player = actor.AsPlayer()) {
        // Forgets what was seen on the last map, and keeps the player's own UID so that Tell
        // reaches it.
        player->inView = {player->uid};
        _players.push_back(player);
    }
    // Makes the views due at the next step instead of after the rest of the interval.
    _nextViewTime = 0;
}

void World::Remove(Actor& actor) {
    // Makes a repeated removal harmless, on which Arrive and Disconnect rely.
    if (!actor.map) return;
    actor.map->AddOccupants(actor.cell, -1);
    actor.map = nullptr;
    actor.target = kNoUID;
    _actors.erase(actor.uid);
    // AsPlayer gives null for an NPC, which matches no entry. A player leaves the list before the
    // loop, so it is not told to hide itself.
    std::erase(_players, actor.AsPlayer());
    for (Player* viewer : _players) HideFrom(*viewer, actor);
}

void World::Move(Actor& actor, Cell cell) {
    actor.map->AddOccupants(actor.cell, -1);
    SetCell(actor, cell);
    Announce(actor);
}

// Only counts the actor in; a caller that moves it must count it out of the old cell first. The
// copy in info is what MoveInfo sends.
void World::SetCell(Actor& actor, Cell cell) {
    actor.cell = cell;
    actor.map->AddOccupants(cell, 1);
    if (Player* player = actor.AsPlayer()) {
        player->info._x = cell.x;
        player->info._z = cell.z;
    }
}

void World::Announce(Actor& actor) {
    if (const Player* player = actor.AsPlayer()) {
        Tell(actor.uid, S2C_Character_Move_Send, MoveInfo(*this, *player));
    } else {
        Tell(actor.uid, S2C_Monster_Move_Send, MoveInfo(*actor.AsNpc()));
    }
}

}  // namespace vosk::sandbox
