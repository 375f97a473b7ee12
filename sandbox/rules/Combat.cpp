/*
 * Runs the fight from a chosen target to its death. `StartAttack` stores the target, and each
 * `StepFight` call that finds the swing due checks reach, load and arrows again before it swings.
 * `Swing` gets its numbers from `RollBlow`, announces them and passes the damage to `Hurt`, which
 * lowers the HP and hands a death to `Die`. From there a dead player pays the penalty and later
 * restarts, while a monster's death feeds raids and, for a hunter with a session, experience,
 * gold, loot and quests.
 */
#include "sandbox/rules/Combat.h"

#include "platform/Clock.h"
#include "sandbox/Events.h"
#include "sandbox/rules/Achievements.h"
#include "sandbox/rules/Character.h"
#include "sandbox/rules/Drops.h"
#include "sandbox/rules/GuildManagement.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Missions.h"
#include "sandbox/rules/Pvp.h"
#include "sandbox/rules/Quests.h"
#include "sandbox/rules/Raid.h"
#include "sandbox/rules/Restore.h"
#include "sandbox/rules/Stats.h"
#include "sandbox/rules/Travel.h"
#include "wire/ConnectionMessages.h"
#include "wire/QuestMessages.h"
#include "wire/WorldMessages.h"
#include "world/actor/NPCTable.h"
#include "world/player/LevelTable.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr int kBaseHitPercent = 86;
constexpr float kCriticalFactor = 1.7f;
constexpr float kDamageSpread = 0.15f;
/// The armour class that halves damage.
constexpr float kHalvingArmor = 40;
constexpr double kRestartSeconds = 3;

int LevelOf(Actor& actor) { return actor.AsPlayer() ? actor.AsPlayer()->info._chrLevel : actor.AsNpc()->row->Level; }

int HpOf(Actor& actor) { return actor.AsPlayer() ? actor.AsPlayer()->stats._hp : actor.AsNpc()->hp; }

Offence OffenceAgainst(const World& world, Actor& attacker, Actor& target) {
    const Player* player = attacker.AsPlayer();
    if (!player) return {.damage = attacker.AsNpc()->row->AttackPoint};
    Offence offence = OffenceOf(world, *player);
    // Added here because the bonus depends on whether the target is a player or an NPC.
    offence.damage += Option(world, *player, target.AsPlayer() ? eOption_PvpAddDamage : eOption_PveAddDamage);
    return offence;
}

float AfterArmor(const World& world, Actor& target, float damage) {
    const Player* player = target.AsPlayer();
    if (!player) return damage - static_cast<float>(target.AsNpc()->row->Def);
    // Armour below zero counts as zero. Damage 100 against armour 40 becomes 50, and against 120
    // it becomes 25, before the flat reduction.
    const auto armor = static_cast<float>(std::max(ArmorClass(world, *player), 0));
    return damage * kHalvingArmor / (kHalvingArmor + armor) -
           static_cast<float>(Option(world, *player, eOption_Reduction));
}

/// False when there is none.
bool SpendArrow(const World& world, Player& player) {
    for (const ItemInfo& item : player.bag.items) {
        if (world.data.Get<ItemTableData>(item._tableID).ItemSubType != kArrow) continue;
        // Copied so that nothing reads `item` after `Consume` may have changed the bag.
        const int64_t uid = item._uid;
        player.Send(S2C_Use_Arrow_Count_Send, uid, Consume(player, uid, 1));
        return true;
    }
    return false;
}

int WeaponRange(const World& world, const Player& player) {
    const ItemTableData* weapon = Weapon(world, player);
    return weapon ? weapon->Distance : 1;
}

/// The player's target, when it can be struck from here.
Actor* ReachableTarget(World& world, Player& player) {
    Actor* target = world.FindNear(player, player.target);
    return target && MayAttack(player, *target) && IsInReach(player, *target, WeaponRange(world, player)) ? target
                                                                                                          : nullptr;
}

void StopAttack(Player& player) {
    player.target = kNoUID;
    player.Send(S2C_CantAttack_Send);
}

void Reward(World& world, Player& killer, const Npc& monster) {
    const NPCTableData& row = *monster.row;
    // With 200 HP, level 5 and a 10 % bonus this gives (100 + 20) * 110 / 100 = 132.
    const int64_t exp = (row.HP / 2 + 4 * row.Level) * (100 + Option(world, killer, eOption_ExpUp)) / 100;
    const int64_t gold = world.random.Range(row.HP / 8, row.HP / 4) + 2 * row.Level;
    UserCharacterInfo& info = killer.info;
    info._gold += gold;
    killer.totals.gold += gold;
    ++killer.totals.kills;
    // Runs before the message below, which carries the level and experience that result.
    GainExp(world, killer, exp);
    killer.Send(S2C_GetMonsterGoldExp_Send, exp, gold, info._chrLevel, info._chrExp, info._gold, info._lawful);
    DropLoot(world, monster, killer);
    AdvanceQuest(world, killer, kMissionClearType_MonsterKill, row.ID);
    CountMissions(world, killer, kMissionClearType_MonsterKill, row.ID);
    CountAchievements(world, killer, kMissionClearType_MonsterKill, row.ID);
    Events::Say("killed {} {}", info._nickName, row.ID);
}

/// Returns the templates of what the death took.
std::vector<int32_t> Penalize(World& world, Player& player) {
    // Capped at the experience held, so a death costs no level: with 50 points and a `RestoreExp`
    // of 80 the loss is 50.
    const int64_t loss =
        std::min(player.info._chrExp, world.data.Get<LevelTableData>(player.info._chrLevel).RestoreExp);
    player.info._chrExp -= loss;
    ++player.totals.deaths;
    player.Send(S2C_CharacterInfo_Send, player.info);
    std::vector<int32_t> taken = RecordLoss(world, player, loss);
    player.Send(S2C_Death_Penalty_Send, loss, taken);
    return taken;
}

void Die(World& world, Actor& victim, Actor* killer) {
    victim.deathTime = Clock::Now();
    victim.target = kNoUID;
    world.Tell(victim.uid, S2C_CharacterDead_Send, victim.uid);
    Player* hunter = killer ? killer->AsPlayer() : nullptr;
    if (Player* player = victim.AsPlayer()) {
        const std::vector<int32_t> taken = Penalize(world, *player);
        if (hunter) RecordKill(world, *hunter, *player, taken);
        return;
    }
    // Both raid calls run whoever struck the last blow, even nobody.
    CountRaid(world, *victim.AsNpc());
    ClearGuildRaid(world, *victim.AsNpc());
    // The crowd earns nothing, so that it stays as it is however long it runs.
    if (hunter && hunter->session) Reward(world, *hunter, *victim.AsNpc());
}

}  // namespace

bool MayAttack(const Player& player, Actor& target) {
    if (&target == &player || target.IsDead()) return false;
    if (const Npc* npc = target.AsNpc()) return npc->IsMonster();
    // The target's zone decides, not the attacker's, so a player target must be on a map.
    const ZoneType zone = target.map->row.ZoneType;
    return zone == kZoneType_PVP || zone == kZoneType_Combat;
}

bool IsInReach(const Player& player, Actor& target, int range) {
    // A weapon of range 1 thus reaches a player 2 cells away.
    return Distance(player.cell, target.cell) <= range + (target.AsNpc() ? target.AsNpc()->row->NPCSize : 1);
}

void StartAttack(World& world, Player& player, int64_t targetUID) {
    // Stored first, since `ReachableTarget` reads it. The swing time stays as it is, so asking
    // again cannot hasten a blow.
    player.target = targetUID;
    if (targetUID != kNoUID && !(player.CanAct() && ReachableTarget(world, player))) StopAttack(player);
}

void StepFight(World& world, Player& player) {
    if (player.IsDead() && Clock::Now() >= player.deathTime + kRestartSeconds) return Restart(world, player);
    if (player.target == kNoUID || Clock::Now() < player.nextSwingTime) return;

    Actor* target = ReachableTarget(world, player);
    // Tested at each swing, as either side may have moved or the load changed since the last.
    if (!target || IsTooHeavyToFight(world, player)) return StopAttack(player);
    // The arrow goes before the hit is rolled, so a miss costs one too.
    if (Wields(world, player, kWeapon_Bow) && !SpendArrow(world, player)) return StopAttack(player);
    ++player.totals.swings;
    Swing(world, player, *target, SwingMilliseconds(world, player), WeaponRange(world, player) > 1);
}

Blow RollBlow(World& world, Actor& attacker, Actor& target, int percent) {
    const Offence offence = OffenceAgainst(world, attacker, target);
    // Accuracy 4 and a target 5 levels higher give 86 + 4 - 5 = 85, so a roll of 85 or more
    // misses.
    const int hitPercent = kBaseHitPercent + offence.accuracy + LevelOf(attacker) - LevelOf(target);
    if (percent == 100 && world.random.Range(0, 100) >= hitPercent) return {.isMiss = true};

    const bool isCritical = world.random.Range(0, 100) < offence.critical;
    const float factor = world.random.Range(1 - kDamageSpread, 1 + kDamageSpread) * (isCritical ? kCriticalFactor : 1);
    // Spread and critical apply before armour: 50 damage at 150 % with a factor of 1 is 75, which
    // armour 40 cuts to 37.5 and, without a reduction, rounding makes 38.
    const float damage = AfterArmor(world, target, static_cast<float>(offence.damage * percent) / 100 * factor);
    // A hit deals at least 1, however strong the defence; a miss keeps 0.
    return {.damage = std::max(static_cast<int>(std::lround(damage)), 1), .isCritical = isCritical};
}

void Swing(World& world, Actor& attacker, Actor& target, int milliseconds, bool isRanged) {
    const Blow blow = RollBlow(world, attacker, target);
    attacker.nextSwingTime = Clock::Now() + milliseconds / 1000.0;
    // Sent before `Hurt`, so the death is foretold by comparing the damage with the HP still
    // untouched.
    world.Tell(attacker.uid, S2C_Attack_Send,
               {.attackerUID = attacker.uid,
                .attackSpeed = milliseconds,
                .targetUID = target.uid,
                .isCritical = blow.isCritical,
                .isMiss = blow.isMiss,
                .isDead = blow.damage >= HpOf(target),
                .isAttackArrow = isRanged});
    Hurt(world, target, blow.damage, &attacker);
}

void Hurt(World& world, Actor& target, int damage, Actor* attacker) {
    // Keeps a second blow from paying out the same death twice.
    if (target.IsDead()) return;
    if (Npc* npc = target.AsNpc()) {
        npc->hp -= damage;
        // A miss arrives here with 0 damage and still provokes a monster that has no target.
        if (attacker && npc->target == kNoUID) npc->target = attacker->uid;
    } else if (damage > 0) {
        SetHp(*target.AsPlayer(), HpOf(target) - damage);
    }
    if (target.IsDead()) Die(world, target, attacker);
}

}  // namespace vosk::sandbox
