/*
 * Decides which state an actor is in and when it may change. Changes go through `ChangeState`,
 * which turns down hits and revivals that do not apply, stops the old state and starts the new
 * one. Attacks wait in routines until the running one is over. Death sets the record's flag, ends
 * the actor's routines and enters `eDead`; removal waits for a death clip that is playing.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "world/actor/Character.h"
#include "world/actor/CharacterStates.h"
#include "world/actor/NPCTable.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

using enum CharacterStateType;

constexpr std::string_view kAttackRoutine = "Attack";
constexpr int kMaxWaitingAttacks = 3;
constexpr double kDeathWaitSeconds = 0.5;
constexpr double kMannerSeconds = 5;

}  // namespace

void Character::ChangeState(CharacterStateType type) {
    if (type == eDamaged) {
        // The death replaces the hit, and plays only once however many more hits follow.
        if (_isDeadWaiting && !IsCurrentState(eDead)) DieAndLeaveTarget();
        if (_isDeadWaiting || IgnoresHits()) return;
    }
    if (type != eMove && IsMoveState() && IsOwnActor()) WorldManager::Instance->_isTouchMove = false;
    // A dead actor accepts only the two death states, so late attacks, hits or moves cannot raise
    // it.
    if (IsDead() && type != eSetDead && type != eDead) return;

    if (_currentState) _currentState->StateStop();
    // State and type are set before `Execute`, since that may call `ChangeState` again, as idle
    // does for a waiting hit. The inner call must find the new state to stop it.
    _currentState = _stateDic.at(static_cast<size_t>(type));
    _currentStateType = type;
    if (_currentState) _currentState->Execute();
}

// A walking player is not halted by hits, and neither is a monster whose row has no damage clip.
bool Character::IgnoresHits() const {
    if (_characterType == CharacterTypeEnum::kPlayer) return _navAgent->HasPath();
    return IsMonster() && _npcTableData && !_npcTableData->IsDamageAni;
}

bool Character::IsCurrentState(CharacterStateType type) const {
    // Stun time counts even while another state is playing.
    if (type == eStun && _characterMoveInfo && _characterMoveInfo->stunTime > 0) return true;
    return _currentState && _currentStateType == type;
}

CharacterSkillState* Character::GetSkillState() const { return GetState<CharacterSkillState>(); }

void Character::Attack(Ref<Character> target, const AttackInfo& info) {
    UpdateLastActionTime();
    if (!CanAttack() || !GetState<CharacterAttackState>()) return;
    // Dying or being hidden ends the waiting attacks without counting them off.
    if (!HasRoutine(kAttackRoutine)) _coStartAttackCount = 0;
    // Three attacks may wait; a fourth is dropped.
    if (_coStartAttackCount < kMaxWaitingAttacks) StartRoutine(PlayAttackInTurn(target, info), kAttackRoutine);
}

// Target and info are taken by value, as the routine outlives the call. When an attack ends, the
// first routine to go on enters `eAttack`, and the others see that and keep waiting.
Routine Character::PlayAttackInTurn(Ref<Character> target, AttackInfo info) {
    ++_coStartAttackCount;
    while (IsCurrentState(eAttack) && CanAttack() && target) co_await EndOfFrame();
    --_coStartAttackCount;
    if (!CanAttack() || !target || IsCurrentState(IsMonster() ? eDamaged : eSkill)) co_return;
    GetState<CharacterAttackState>()->SetAttackState(target, info);
    ChangeState(eAttack);
}

int32_t Character::CountStartAttack() const { return HasRoutine(kAttackRoutine) ? _coStartAttackCount : 0; }

void Character::ResetStartAttackCount() {
    _coStartAttackCount = 0;
    StopRoutine(kAttackRoutine);
}

void Character::SetIsDamaged() {
    if (IsDead()) return;
    IsDamaged = true;
    _mannerModeDamagedCoroutine.Stop();
    // Each hit starts the time anew: hits at 0 and 3 seconds keep the flag until second 8.
    _mannerModeDamagedCoroutine = RunAfter(kMannerSeconds, [this] { IsDamaged = false; });
}

bool Character::IsDead() const { return _characterMoveInfo ? _characterMoveInfo->isDead : IsCurrentState(eDead); }

void Character::SetDeatWaiting() {
    _isDeadWaiting = true;
    // The latest moment of death. A hit that arrives earlier brings it forward through
    // `ChangeState`.
    RunAfter(kDeathWaitSeconds, [this] { DieAndLeaveTarget(); });
}

void Character::DieAndLeaveTarget() {
    Dead();
    WorldManager* world = WorldManager::Instance;
    if (world && world->_targetCharacter == this) world->RemoveTarget();
}

void Character::Dead() {
    // Set first, so that `IsDead` already holds while the routines end and the state changes.
    if (_characterMoveInfo) _characterMoveInfo->isDead = true;
    StopAllRoutines();
    ChangeState(eDead);
}

void Character::ProcessRemove() {
    StopAllRoutines();
    if (IsCurrentState(eDead) && GetState<CharacterDeadState>()->_isStart && IsActiveInHierarchy()) {
        // On the state, so that nothing that stops the actor's own routines can leave the body lying for good.
        _currentState->StartRoutine(RemoveAfterDeathClip());
    } else {
        WorldManager::Instance->RemoveCharacter(this);
    }
}

Routine Character::RemoveAfterDeathClip() {
    co_await Until([this] { return !GetState<CharacterDeadState>()->_isStart; });
    WorldManager::Instance->RemoveCharacter(this);
}

}  // namespace vosk
