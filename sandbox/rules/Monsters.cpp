/*
 * Drives the monsters: StepNpcs gives each one a turn, in which it decays if dead, hunts if it has
 * a target, and otherwise strolls and looks for prey. The turns share the timers nextStepTime,
 * nextSwingTime and nextSkillTime, which hold moments of Clock::Now(), so behaviour follows the
 * clock and not the number of steps. Spawn places a single npc, while AddLair also gives it a home
 * map, which is what lets it return after death.
 */
#include "sandbox/rules/Monsters.h"

#include "combat/skills/SkillTable.h"
#include "platform/Clock.h"
#include "sandbox/rules/Combat.h"
#include "sandbox/rules/Stats.h"
#include "wire/SkillMessages.h"
#include "wire/WorldMessages.h"
#include "world/actor/NPCTable.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr int kSwingMilliseconds = 1100;
constexpr double kPauseAfterSwing = 0.6;
// The reach of monsters whose row names an arrow; the others must come within their NPCSize.
constexpr int kShotRange = 5;
/// Monsters of this level and above attack those who come near, unless they are far stronger.
constexpr int kFierceLevel = 7, kNoticeRange = 3, kFearedLevelLead = 5;
/// How far beyond its lair a monster follows.
constexpr int kChaseRange = 12;
constexpr int kStrollRange = 3;
constexpr float kMinRestSeconds = 3, kMaxRestSeconds = 9;
// All are counted from the death, so an ordinary monster returns 7.5 seconds after its corpse
// goes.
constexpr double kCorpseSeconds = 2.5, kRespawnSeconds = 10, kBossRespawnSeconds = 90;
/// A monster's skill is the row of this id plus its own.
constexpr int32_t kSkillBase = 900'000;

// Measured from the home and not from where the monster stands, so prey cannot draw it ever
// further away.
bool IsWithinChase(const Npc& npc, const Actor& actor) {
    return actor.map == npc.map && !actor.IsDead() && Distance(npc.home, actor.cell) <= npc.range + kChaseRange;
}

// Used for the first entry and for each return, with a new uid every time. The random delay keeps
// a lair's monsters from setting off together.
void Enter(World& world, Npc& npc, Map& map, Cell cell) {
    npc.uid = world.NewUID();
    npc.hp = std::max(npc.row->HP, 1);
    npc.strollGoal = cell;
    npc.nextStepTime = Clock::Now() + world.random.Range(0.f, kMaxRestSeconds);
    world.Add(npc, map, cell);
}

// MoveSpeed is the milliseconds one step takes. The timer is set even when no step is made; false
// means arrived, blocked or unable to move.
bool StepToward(World& world, Npc& npc, Cell goal, int reach) {
    npc.nextStepTime = Clock::Now() + npc.row->MoveSpeed / 1000.0;
    const auto step = npc.row->IsMove ? npc.map->StepToward(npc.cell, goal, reach) : std::nullopt;
    if (step) world.Move(npc, *step);
    return step.has_value();
}

void Stroll(World& world, Npc& npc) {
    // The test also walks: it returns while waiting or after a step, and goes on to choose a new
    // goal only when no step was made.
    if (Clock::Now() < npc.nextStepTime || StepToward(world, npc, npc.strollGoal, 0)) return;
    npc.nextStepTime = Clock::Now() + world.random.Range(kMinRestSeconds, kMaxRestSeconds);
    const Cell near = npc.map->RandomFreeCell(npc.cell, kStrollRange, world.random);
    // A goal outside the lair is replaced by its centre, which leads strays back.
    npc.strollGoal = Distance(near, npc.home) <= npc.range ? near : npc.home;
    // The client forgets a monster that it has not heard of for a while.
    if (npc.strollGoal == npc.cell || !npc.map->IsFree(npc.strollGoal) || !npc.row->IsMove) world.Announce(npc);
}

void LookForPrey(const World& world, Npc& npc) {
    if (npc.row->Level < kFierceLevel) return;
    for (const Player* player : world.Players()) {
        // A level 7 monster attacks players up to level 11 and leaves those from level 12 alone.
        const bool isFeared = player->info._chrLevel >= npc.row->Level + kFearedLevelLead;
        if (isFeared || !IsWithinChase(npc, *player) || Distance(npc.cell, player->cell) > kNoticeRange) continue;
        npc.target = player->uid;
        return;
    }
}

void Strike(World& world, Npc& npc, Actor& prey) {
    const auto* skill = world.data.Find<SkillTableData>(kSkillBase + npc.row->ID);
    if (skill && Clock::Now() >= npc.nextSkillTime) {
        npc.nextSkillTime = Clock::Now() + skill->UseDelay_Indi / 1000.0;
        npc.nextSwingTime = Clock::Now() + skill->SkillAniTime / 1000.0;
        world.Tell(npc.uid, S2C_Monster_Skill_Use_Send, npc.uid, prey.uid, skill->ID);
        Hurt(world, prey, RollBlow(world, npc, prey, OptionOf(*skill, eOption_MagicDamage_Rate)).damage, &npc);
    } else {
        Swing(world, npc, prey, kSwingMilliseconds, !npc.row->AttackArrow.empty());
    }
    // The order matters: the monster may walk once the blow ends, but strikes again only after the
    // pause. A skill of 1000 ms allows a step after 1.0 seconds and a blow after 1.6.
    npc.nextStepTime = npc.nextSwingTime;
    npc.nextSwingTime += kPauseAfterSwing;
}

void Hunt(World& world, Npc& npc) {
    Actor* prey = world.FindNear(npc, npc.target);
    if (!prey || !IsWithinChase(npc, *prey)) {
        // Giving up restores full health and sends the monster home by way of Stroll.
        npc.target = kNoUID;
        npc.hp = npc.row->HP;
        npc.strollGoal = npc.home;
        return;
    }
    // A rest ends at once; a step or a swing is finished first.
    npc.nextStepTime = std::min(npc.nextStepTime, Clock::Now() + kSwingMilliseconds / 1000.0);
    if (Clock::Now() < npc.nextStepTime) return;
    const int reach = npc.row->AttackArrow.empty() ? npc.row->NPCSize : kShotRange;
    if (Distance(npc.cell, prey->cell) > reach) {
        StepToward(world, npc, prey->cell, reach);
    } else if (Clock::Now() >= npc.nextSwingTime) {
        Strike(world, npc, *prey);
    }
}

// Needs a homeMap, which Decay tests before calling. The return of a boss is told to every player
// in the world.
void Respawn(World& world, Npc& npc) {
    Map& map = *npc.homeMap;
    Enter(world, npc, map, map.RandomFreeCell(npc.home, npc.range, world.random));
    if (!npc.IsBoss()) return;
    for (const Player* player : world.Players()) player->Send(S2C_FieldBoss_SpawnNoti_Send, npc.row->ID);
}

void Decay(World& world, Npc& npc) {
    const double seconds = Clock::Now() - npc.deathTime;
    if (seconds >= kCorpseSeconds) world.Remove(npc);
    if (npc.homeMap && seconds >= (npc.IsBoss() ? kBossRespawnSeconds : kRespawnSeconds)) Respawn(world, npc);
}

}  // namespace

// Keeps a pointer to the row, which must outlive the npc.
Npc& Spawn(World& world, const NPCTableData& row, Map& map, Cell cell) {
    Npc& npc = world.npcs.emplace_back();
    npc.row = &row;
    npc.home = cell;
    Enter(world, npc, map, cell);
    return npc;
}

void AddLair(World& world, const NPCTableData& row, Map& map, Cell home, int range, int count) {
    for (int i = 0; i < count; ++i) {
        Npc& npc = Spawn(world, row, map, map.RandomFreeCell(home, range, world.random));
        // Spawn took the random cell as home; the lair's centre replaces it, so that the whole
        // group shares one range.
        npc.home = home;
        npc.range = range;
        npc.homeMap = &map;
    }
}

void StepNpcs(World& world) {
    for (Npc& npc : world.npcs) {
        if (!npc.IsMonster()) continue;
        if (npc.IsDead()) {
            Decay(world, npc);
        } else if (npc.target != kNoUID) {
            Hunt(world, npc);
        } else {
            Stroll(world, npc);
            // Looks after the stroll, so distance is taken from the new cell; a target found here
            // is hunted from the next step on.
            LookForPrey(world, npc);
        }
    }
    // Removed after the loop, since erasing the current element would break the iteration. A dead
    // monster with a homeMap stays in the list to await its return.
    world.npcs.remove_if([](const Npc& npc) { return !npc.map && !npc.homeMap; });
}

}  // namespace vosk::sandbox
