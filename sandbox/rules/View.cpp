/*
 * Works out what each client should be showing and sends the differences. Player::inView is the
 * record behind this: a UID goes in when its appearance is sent and comes out when its removal is,
 * so the regular update repeats neither. UpdateView compares only things on the viewer's own map;
 * World::Remove hides actors that leave it. ShowTo and HideFrom serve callers that cannot wait for
 * the next update.
 */
#include "sandbox/rules/View.h"

#include "items/data/ItemTable.h"
#include "sandbox/rules/Stats.h"
#include "wire/WorldMessages.h"
#include "world/actor/NPCTable.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

/// The gap keeps whoever strolls along the edge from blinking.
constexpr int kShowRange = 20, kHideRange = 24;
/// The most entries of one list message; the rest follow in the next update.
constexpr size_t kMaxListed = 500;

bool IsInRange(const Player& viewer, int64_t uid, Cell cell) {
    // At distance 22, something already shown stays in view, while something new has to come
    // within 20 first.
    return Distance(viewer.cell, cell) <= (viewer.inView.contains(uid) ? kHideRange : kShowRange);
}

void UpdateNpcs(World& world, Player& viewer) {
    std::vector<MonsterMoveInfo> newcomers;
    for (Npc& npc : world.npcs) {
        if (npc.map != viewer.map) continue;
        // Townspeople and portals are always in view, for the minimap.
        if (npc.IsMonster() && !IsInRange(viewer, npc.uid, npc.cell)) {
            HideFrom(viewer, npc);
        } else if (!npc.IsDead() && newcomers.size() < kMaxListed && viewer.inView.insert(npc.uid).second) {
            // The insertion is the last condition, so a newcomer past the limit is not marked as
            // seen and is found again by the next update.
            newcomers.push_back(MoveInfo(npc));
        }
    }
    if (!newcomers.empty()) viewer.Send(S2C_Monster_MoveInfoList_Send, newcomers);
}

// One by one, since the client takes no speed from a list of characters.
void UpdatePlayers(World& world, Player& viewer) {
    for (Player* other : world.Players()) {
        if (other->map != viewer.map) continue;
        // The viewer meets itself in this loop too. World::Add has already put its UID in view, so
        // nothing is sent for it.
        if (!IsInRange(viewer, other->uid, other->cell)) {
            HideFrom(viewer, *other);
        } else if (!viewer.inView.contains(other->uid)) {
            ShowTo(world, viewer, *other);
        }
    }
}

void UpdateDrops(World& world, Player& viewer) {
    std::vector<DropItemInfo> shown;
    std::vector<int64_t> hidden;
    for (const auto& [uid, drop] : world.drops) {
        if (drop.map != viewer.map) continue;
        if (!IsInRange(viewer, uid, drop.GetCell())) {
            // Erasing succeeds only for a drop that was shown, so a removal is listed once.
            if (viewer.inView.erase(uid)) hidden.push_back(uid);
        } else if (shown.size() < kMaxListed && viewer.inView.insert(uid).second) {
            shown.push_back(drop.info);
        }
    }
    if (!shown.empty()) viewer.Send(S2C_WorldMap_DropItemList_Send, shown);
    if (!hidden.empty()) viewer.Send(S2C_WorldMap_DropItem_RemoveList_Send, hidden);
}

}  // namespace

CharacterMoveInfo MoveInfo(const World& world, const Player& player) {
    // The position comes from info and not from player.cell, because Teleport calls this when info
    // holds the destination and the cell is still the old one.
    const UserCharacterInfo& info = player.info;
    const ItemTableData* weapon = Weapon(world, player);
    return {.characterUID = player.uid,
            .characterTableID = info._tableID,
            .posX = info._x,
            .posZ = info._z,
            ._equipWeaponItemTID = weapon ? weapon->ID : 0,
            .magicDoll = player.summonedDoll,
            .moveSpeed = StepMilliseconds(world, player),
            .isTeleport = player.isArriving,
            .lawful = info._lawful,
            .guildUID = info._guildUID,
            ._nickName = info._nickName,
            .isDead = player.IsDead(),
            ._transformID = player.transformID};
}

MonsterMoveInfo MoveInfo(const Npc& npc) {
    return {.monsterUID = npc.uid, .monsterTableID = npc.row->ID, .posX = npc.cell.x, .posZ = npc.cell.z};
}

void UpdateView(World& world, Player& viewer) {
    // Without a session there is no client to inform, so the comparison is spared.
    if (!viewer.session) return;
    UpdateNpcs(world, viewer);
    UpdatePlayers(world, viewer);
    UpdateDrops(world, viewer);
}

void ShowTo(const World& world, Player& viewer, Actor& actor) {
    // Recorded so that the next update does not announce the actor again. The message goes out
    // even if it was in view already, which Walk uses to correct a client's position.
    viewer.inView.insert(actor.uid);
    if (const Player* player = actor.AsPlayer()) {
        viewer.Send(S2C_Character_Move_Send, MoveInfo(world, *player));
    } else {
        viewer.Send(S2C_Monster_Move_Send, MoveInfo(*actor.AsNpc()));
    }
}

void HideFrom(Player& viewer, Actor& actor) {
    // Callers need not check first: an actor that was not in view causes no message.
    if (!viewer.inView.erase(actor.uid)) return;
    viewer.Send(actor.AsPlayer() ? S2C_Character_Remove_Send : S2C_Monster_Remove_Send, actor.uid);
}

}  // namespace vosk::sandbox
