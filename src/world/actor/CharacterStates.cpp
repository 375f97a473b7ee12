/*
 * The actor states for standing, walking, being hit, dying, stun and appearing. A state starts
 * disabled; `Execute` switches it on and starts or chooses its clip, and its update then watches
 * the clip or the path and asks the actor for the next state. Idle is the hub: finished moves,
 * hits and appearances return to it, and it passes on to waiting hits or death. Clip names, the
 * agent's destination and the actor's record are shared by way of the `Character` on the same
 * object, so a destination must be set before entering the move state.
 */
#include "world/actor/CharacterStates.h"

#include "companions/data/CompanionTables.h"
#include "engine/animation/Animation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/tables/GlobalTable.h"
#include "world/actor/Character.h"
#include "world/actor/NPCTable.h"
#include "world/actor/Surroundings.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

using enum CharacterStateType;
using Clip = CharacterAnimationName;
using surroundings::Parameter;

/// How long a monster keeps its last clip, so that it does not flicker into "idle" between two steps.
constexpr double kIdleAnimationDelay = 0.2;
constexpr float kArrivingDistance = 0.2f;
constexpr float kOffCellDistance = 0.05f;
constexpr double kDeathDelay = 0.2;

// The parameters that walks, hits and deaths read, found once for each set of tables: a crowd's walks read the first
// four in every frame.
const NamedRow<GlobalTableData> kSlowClipSpeed("AnimationSpeed01"), kMediumClipSpeed("AnimationSpeed02"),
    kFastClipSpeed("AnimationSpeed03"), kWalkClipSpeed("MoveAni_SwapSpeed"),
    kMonsterHitDivision("DamageAniSpeedDivision_NPC"), kPlayerHitDivision("DamageAniSpeedDivision_PC"),
    kDeathClipTime("DeadAni_DurationTime");

/// How much faster a look plays its move clip at this speed, in percent.
std::optional<int32_t> MoveClipBonus(const TransformTableData& look, int32_t moveSpeed) {
    const auto slow = Parameter(kSlowClipSpeed), medium = Parameter(kMediumClipSpeed), fast = Parameter(kFastClipSpeed);
    // One missing parameter is enough to leave the clip's speed as it is.
    if (!slow || !medium || !fast) return std::nullopt;
    // A speed value is a time, so smaller means faster. With limits of 600, 400 and 200, a value
    // of 500 takes the first bonus, 300 the second and 150 the third. A value right on a limit
    // falls to the slower band, as that is tested first.
    if (*medium <= moveSpeed && moveSpeed <= *slow) return look.AnimationSpeed01;
    if (*fast <= moveSpeed && moveSpeed <= *medium) return look.AnimationSpeed02;
    return moveSpeed <= *fast ? look.AnimationSpeed03 : 100;
}

}  // namespace

void CharacterState::Declare(ClassInfo&) {}
void CharacterIdleState::Declare(ClassInfo&) {}
void CharacterMoveState::Declare(ClassInfo&) {}
void CharacterDamagedState::Declare(ClassInfo&) {}
void CharacterDeadState::Declare(ClassInfo&) {}
void CharacterSetDeadState::Declare(ClassInfo&) {}
void CharacterStunState::Declare(ClassInfo&) {}
void CharacterAppearState::Declare(ClassInfo&) {}

void CharacterState::OnCreate() {
    // Keeps the updates from running before `Execute` has prepared the state.
    SetEnabled(false);
    _characterObj = Object().Get<Character>();
}

void CharacterIdleState::Execute() {
    Character& actor = CharacterObj();
    if (actor.IsDead()) return actor.ChangeState(eDead);
    // Comes before the check for hits, because a change to `eDamaged` has to stop a state that is
    // already running.
    SetEnabled(true);
    _animationWaitStartTime = Time::RealNow();
    if (actor.CountDamagedState() > 0) {
        // Taken first, as an actor that ignores the hit stays idle.
        actor.RemoveDamagedStateAt(0);
        actor.ChangeState(eDamaged);
    }
}

void CharacterIdleState::OnUpdate() {
    Character& actor = CharacterObj();
    if (actor.IsPlayAnimation(Clip::Idle)) return actor.WaitForClipChange(*this, ClassInfo::kUpdate);
    // Measured from entering the state. A monster that takes its next step within this time goes
    // on without a break in its walk clip.
    if (actor.IsMonster() && Time::RealNow() - _animationWaitStartTime < kIdleAnimationDelay) return;
    actor.StopAnimation();
    actor.PlayAnimation(Clip::Idle);
}

void CharacterMoveState::SetPos(Vec3 start, Vec3 end) {
    _startPos = start;
    _endPos = end;
}

// True only with a row at hand, which `Execute` relies on when it reads the row unchecked.
bool CharacterMoveState::HasRowTiming() const {
    const NPCTableData* row = CharacterObj()._npcTableData;
    return row && (CharacterObj().IsMonster() || row->NPCSubType == eNPCSubType_Passerby);
}

void CharacterMoveState::ChooseClipBySpeed() {
    const std::optional<int32_t> swapSpeed = Parameter(kWalkClipSpeed);
    // Larger values are slower: with a swap speed of 500, an actor at 600 walks and one at 500
    // runs. Without the parameter it runs.
    _animationName = swapSpeed && CharacterObj().GetMoveSpeed() > *swapSpeed ? Clip::Walk : Clip::Run;
}

void CharacterMoveState::Execute() {
    SetEnabled(true);
    Character& actor = CharacterObj();
    NavMeshAgent& agent = actor.GetNavMeshAgent();
    if (HasRowTiming()) {
        const NPCTableData& row = *actor._npcTableData;
        _animationName = Clip::Walk;
        const float distance = glm::distance(Object().Position(), agent.Destination());
        // The row gives the time for the whole step in milliseconds, so 2 units in 500 ms make a
        // speed of 4 per second. The lower bound of 1 avoids a division by zero.
        agent.SetSpeed(distance * 1000 / static_cast<float>(std::max(row.MoveSpeed, 1)));
        actor.SetAnimationSpeed(Clip::Walk, static_cast<float>(row.MoveAniSpeed) / 100 + 1);
    } else {
        ChooseClipBySpeed();
        _moveStartTime = Time::RealNow();
    }
    // A hit may have reset the path. Without a new one the first update would take the walk as
    // finished and go idle.
    if (!agent.HasPath()) agent.SetDestination(agent.Destination());
}

void CharacterMoveState::OnUpdate() {
    Character& actor = CharacterObj();
    const NavMeshAgent& agent = actor.GetNavMeshAgent();
    // The idle state plays the hit that may be waiting.
    if (!agent.HasPath()) return actor.ChangeState(eIdle);

    const bool isArriving = agent.RemainingDistance() <= kArrivingDistance;
    // Close to the goal the clip is kept, so that it does not change for the last bit of the way.
    // Actors without a row keep the clip chosen in `Execute`.
    if (!isArriving && actor._npcTableData && !HasRowTiming()) ChooseClipBySpeed();
    // Clip speed is set only when a clip starts, so a new move speed that keeps the same clip
    // shows at its next start.
    if (actor.IsPlayAnimation(_animationName)) return;
    if (const TransformTableData* look = actor.GetActiveTransformTableData(); look && !isArriving) {
        if (const std::optional<int32_t> bonus = MoveClipBonus(*look, actor.GetMoveSpeed())) {
            actor.SetAnimationSpeed(_animationName, static_cast<float>(*bonus) * 0.01f + 1);
        }
    }
    actor.PlayAnimation(_animationName);
}

void CharacterDamagedState::Execute() {
    SetEnabled(true);
    Character& actor = CharacterObj();
    actor.StopAnimation();
    if (actor._animation && !actor._animation->HasClip(Clip::Damaged)) {
        Debug::LogError("Damaged Animation Clip Not Found : {}", Object().Name());
    }
    if (const auto hundredths = Parameter(actor.IsMonster() ? kMonsterHitDivision : kPlayerHitDivision)) {
        // The parameter is in hundredths of a second: 50 makes the hit clip last 0.5 seconds.
        actor.SetAnimationDuration(Clip::Damaged, static_cast<float>(*hundredths) / 100);
    }
    actor.PlayAnimation(Clip::Damaged);
    // Stops a monster where it was hit, perhaps between two cells; `OnFixedUpdate` sends it on
    // afterwards.
    if (actor.IsMonster()) actor.GetNavMeshAgent().ResetPath();
    actor.RemoveDamagedStateAt(0);
}

void CharacterDamagedState::OnFixedUpdate() {
    Character& actor = CharacterObj();
    if (actor.IsPlayAnimation(Clip::Damaged)) return actor.WaitForClipChange(*this, ClassInfo::kFixedUpdate);
    if (actor.IsDead()) return actor.ChangeState(eDead);
    const Vec3 cellPoint = actor.CellPoint(actor._curPos);
    // Only monsters are stopped by the hit itself, so only they may have a step to finish. Within
    // 0.05 units of the cell's point they count as arrived.
    if (!actor.IsMonster() || glm::distance(actor.GetRealPos(), cellPoint) <= kOffCellDistance) {
        return actor.ChangeState(eIdle);
    }
    // It finishes the step that the hit has interrupted.
    actor.GetNavMeshAgent().SetDestination(cellPoint);
    actor.ChangeState(eMove);
}

void CharacterDeadState::Execute() {
    SetEnabled(true);
    _isStart = false;
    CharacterObj().DisableCapsuleCollider();
    // Collider and cell are given up at once, not after the clip, so the body no longer occupies
    // its place while it falls.
    surroundings::FreeCell(CharacterObj()._curPos);
    StopAllRoutines();
    StartRoutine(Die());
}

// Waits 0.2 seconds, plays the fall, then keeps the lying body for the time in the parameter. With
// a fall of 1.5 seconds and a parameter of 2, a monster is removed after 3.7 seconds.
Routine CharacterDeadState::Die() {
    Character& actor = CharacterObj();
    co_await Seconds(kDeathDelay);
    if (actor.IsPlayer()) actor.CharacterAddEffect("BE_fx_characterdead", false, true);
    actor.StopAnimation();
    actor.PlayAnimation(Clip::Die);
    // Stays true until the body has lain its time; `RemoveAfterDeathClip` waits for it to turn
    // false.
    _isStart = true;
    co_await Seconds(actor.AnimationLength(Clip::Die));
    actor.PlayAnimation(Clip::Dead);
    co_await Seconds(Parameter(kDeathClipTime).value_or(0));
    _isStart = false;
    // The last step, as the actor may be gone afterwards. Other actors stay until they are removed
    // from elsewhere.
    if (actor.IsMonster() && WorldManager::Instance) WorldManager::Instance->RemoveCharacter(&actor);
}

void CharacterSetDeadState::Execute() {
    SetEnabled(true);
    Character& actor = CharacterObj();
    actor.StopAnimation();
    actor.DisableCapsuleCollider();
    actor.PlayAnimation(Clip::Die);
    // Jumps to the end of the fall, so an actor that was already dead is shown lying without
    // falling again.
    if (actor._animation) actor._animation->SetTime(Clip::Die, actor.AnimationLength(Clip::Die));
}

void CharacterStunState::Execute() {
    SetEnabled(true);
    Character& actor = CharacterObj();
    // Entering the stun again while the effect is alive must not add a second one. The effect ends
    // with the stun time, not with the state.
    if (Obj_StunEffect || !actor._characterMoveInfo) return;
    Obj_StunEffect = actor.CharacterAddEffect("be_fx_loop_stun", true);
    if (Obj_StunEffect) Obj_StunEffect->DestroyAfter(actor._characterMoveInfo->stunTime);
}

// Nothing in this step ends the stun; the change to another state has to come from outside.
void CharacterStunState::OnFixedUpdate() { CharacterObj().PlayAnimation(Clip::Stun); }

void CharacterAppearState::Execute() {
    // Started before the state is enabled, because `OnUpdate` takes a clip that is not playing as
    // finished and would go idle.
    CharacterObj().PlayAnimation(Clip::Appear);
    SetEnabled(true);
}

void CharacterAppearState::OnUpdate() {
    Character& actor = CharacterObj();
    if (actor.IsPlayAnimation(Clip::Appear)) return actor.WaitForClipChange(*this, ClassInfo::kUpdate);
    actor.ChangeState(eIdle);
}

}  // namespace vosk
