/*
 * Turns the world's calls into an actor's position, walking, facing and clips. SetCharacterType
 * comes first: it fixes the kind, files the states by type and enters idle, and until then Move is
 * refused for want of a state. A move sets the logical cell _curPos at once, while the navigation
 * agent walks the drawn object there over the following frames. The fixed step serves portals,
 * which watch for the own actor, and monsters, which leave after a time without action. A state
 * may pause one of its callbacks until the clip player reports a change.
 */
#include "world/actor/Character.h"

#include "companions/follower/MagicDollCharacter.h"
#include "engine/animation/Animation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Layers.h"
#include "foundation/tables/GlobalTable.h"
#include "items/data/EquipItemInfoTable.h"
#include "items/data/ItemTable.h"
#include "maps/minimap/MinimapPoint.h"
#include "maps/minimap/MinimapUI.h"
#include "ui/settings/GameSettingUI.h"
#include "world/actor/CharacterStates.h"
#include "world/actor/NPCTable.h"
#include "world/actor/Surroundings.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

using enum CharacterStateType;

/// A step takes this share of its announced time, so that the actor has arrived when the next one is due.
constexpr float kStepShare = 0.9f;
constexpr float kExtraRotationSpeed = 5;
constexpr float kDollLeash = 2;
constexpr float kPortalRadius = 2;
/// In cells.
constexpr int kEarshot = 6;

// Null while there is no world manager or no own actor, so callers check it first.
Character* OwnActor() { return WorldManager::Instance ? WorldManager::Instance->_playerCharacter.Get() : nullptr; }

/// Read by every monster in every fixed step.
const NamedRow<GlobalTableData> kInactiveLimit("InactiveMonsterInvisibleTimer");

}  // namespace

void Character::Declare(ClassInfo&) {}

void Character::OnCreate() {
    _navAgent = Object().GetOrAdd<NavMeshAgent>();
    _navAgent->SetAngularSpeed(std::numeric_limits<float>::max());
    SetAnimation(Object().Get<Animation>());
    FindHitBone();
}

void Character::OnUpdate() {
    FaceWalkingDirection();
    if (!Obj_TransformEffect) return;
    if (const GameSettingUI* settings = surroundings::GameSettings()) {
        Obj_TransformEffect->SetActive(settings->_effect_TransformGrade == 0);
    }
}

void Character::OnFixedUpdate() {
    if (_isPortal) CheckPortalEntry();
    if (IsMonster()) RemoveIfInactive();
}

void Character::OnDestroy() {
    if (_minimapPoint) _minimapPoint->RemoveMinimapPoint();
    RemoveMagicDoll();
    RemoveNicknameUI();
}

template <class... States>
void Character::AddStates() {
    // The type doubles as the index into _stateDic, by which GetState and the clip waiter find a
    // state again. Setting the kind a second time reuses the components that GetOrAdd finds.
    const auto keep = [this](CharacterState& state, CharacterStateType type) {
        state._stateType = type;
        _stateDic[static_cast<size_t>(type)] = state;
    };
    (keep(Object().GetOrAdd<States>(), States::kType), ...);
}

void Character::SetCharacterType(CharacterTypeEnum type, int32_t tableID, int64_t uid) {
    _characterType = type;
    _tableID = tableID;
    _uid = uid;
    Object().SetLayerRecursively(IsMonster() ? kMonsterLayer : kCharacterLayer);
    // A player's tableID is a class row, so it must not be looked up among the NPCs. The portal
    // test below needs this row.
    _npcTableData = IsPlayer() ? nullptr : NPCTable::GetProperty(tableID);
    _isPortal = _npcTableData && _npcTableData->NPCSubType == eNPCSubType_Portal;
    // The fixed step has work only for portals and monsters; a crowd of players then costs it nothing.
    if (_isPortal || IsMonster()) {
        ResumeCallback(ClassInfo::kFixedUpdate);
    } else {
        PauseCallback(ClassInfo::kFixedUpdate);
    }
    AddStates<CharacterIdleState, CharacterMoveState, CharacterAttackState, CharacterDamagedState, CharacterDeadState,
              CharacterSetDeadState, CharacterSkillState, CharacterStunState, CharacterAppearState>();
    ChangeState(eIdle);
    UpdateLastActionTime();
    if (MinimapUI::Instance) _minimapPoint = MinimapUI::Instance->CreateMinimapPoint(this);
}

void Character::SetCharacterMoveInfo(const CharacterMoveInfo& info) {
    // Compared before the new record overwrites the old one. The first record has nothing to
    // compare with and reclassifies nothing.
    if (_minimapPoint && _characterMoveInfo && _characterMoveInfo->guildUID != info.guildUID) {
        _minimapPoint->Reclassify();
    }
    _characterMoveInfo = info;
    _curChunk = info.chunkIdx;
    SetActiveTransformID(info._transformID);
}

bool Character::IsOwnActor() const { return OwnActor() == this; }

int32_t Character::GetCharacterSize() const { return _npcTableData ? _npcTableData->NPCSize : 1; }

const EquipItemInfoData* Character::GetEquipWeaponInfoData() const {
    // Null without a move record, and the result is also null when the weapon has no item row.
    const ItemTableData* weapon =
        _characterMoveInfo ? ItemTable::GetProperty(_characterMoveInfo->_equipWeaponItemTID) : nullptr;
    return weapon ? EquipItemInfoTable::GetInfo(weapon->ItemSubType) : nullptr;
}

float Character::GetSoundVolume() const {
    const Character* own = OwnActor();
    if (!own || own == this) return 1;
    const auto distance = static_cast<float>(WorldManager::Instance->GetDistance(own->_curPos, _curPos));
    // Falls with the square of the distance: 1 at 0 cells, 1 - 9/49 or about 0.82 at 3, 1 - 36/49
    // or about 0.27 at 6, and 0 beyond.
    return distance > kEarshot ? 0 : 1 - distance * distance / ((kEarshot + 1) * (kEarshot + 1));
}

NavMeshAgent& Character::GetNavMeshAgent() const { return *_navAgent; }

Vec3 Character::GetNavDestination() const { return _navAgent->Destination(); }

void Character::SetPosition(Vec3 cell) {
    _curPos = cell;
    _navAgent->Warp(CellPoint(cell));
}

void Character::Move(Vec3 cell) {
    // Noted before any refusal, so that even a repeated or refused move keeps a monster from being
    // removed as inactive.
    UpdateLastActionTime();
    if (cell == _curPos || !_currentState) return;
    if (IsCurrentState(eAppear) || IsCurrentState(eDead) || IsCurrentState(eSetDead) || IsCurrentState(eStun)) return;

    // The cell being left is kept for the doll, which is sent there and not onto the actor's new
    // cell.
    const Vec3 left = std::exchange(_curPos, cell);
    auto& walk = *GetState<CharacterMoveState>();
    // The walk under way already has this cell as its StartPos, so it goes on without a restart;
    // _curPos has been updated all the same.
    if (IsMoveState() && _navAgent->HasPath() && cell == walk.StartPos()) return;

    // The doll stays put until the cell just left is more than two cells from its own. The
    // distance is tested first, so that a doll close by is not read at all.
    if (glm::distance(_dollCell, left) > kDollLeash && _dollCharacter) _dollCharacter->Move(left);
    walk.SetPos(cell, cell);
    _navAgent->SetDestination(CellPoint(cell));
    ResetStartAttackCount();
    ChangeState(eMove);
}

Vec3 Character::CellPoint(Vec3 cell) const { return surroundings::CellPoint(cell, _cellGround, _formerCellGround); }

void Character::SetMoveSpeed(int32_t moveSpeed) {
    _moveSpeed = moveSpeed;
    // A moveSpeed of 500 gives 1000 / (500 * 0.9), about 2.2 cells a second, so a step takes 0.45
    // of its 0.5 seconds. Raising the value to at least 1 prevents a division by zero.
    const float speed = 1000 / (static_cast<float>(std::max(moveSpeed, 1)) * kStepShare);
    _navAgent->SetSpeed(speed);
    if (_dollCharacter) _dollCharacter->SetMoveSpeed(speed);
}

bool Character::IsMoveSendTime() const {
    // Measures against the full announced time, not the shortened one: 500 means half a second
    // since the walk's start.
    return IsMoveState() && Time::RealNow() - GetState<CharacterMoveState>()->MoveStartTime() >= _moveSpeed / 1000.0;
}

void Character::SetRotaionY(int32_t degrees) { Object().SetEuler({0, static_cast<float>(degrees), 0}); }

void Character::LookTarget(Vec3 point) {
    // An actor stays upright, also on a slope.
    Object().LookAt({point.x, Object().Position().y, point.z});
}

void Character::FaceWalkingDirection() {
    if (!_navAgent->HasPath()) return;
    // Height is dropped so that the actor turns only about the upright axis.
    const Vec3 ahead = (_navAgent->SteeringTarget() - Object().Position()) * Vec3(1, 0, 1);
    // A steering point straight above, below or at the actor gives no direction to turn to.
    if (glm::dot(ahead, ahead) < 1e-6f) return;
    // Turns by a share of the remaining angle, a tenth in a frame of 0.02 seconds. The cap holds
    // from 0.2 seconds on and keeps a slow frame from turning past the goal.
    const float share = std::min(kExtraRotationSpeed * Time::Delta(), 1.0f);
    Object().SetRotation(glm::slerp(Object().Rotation(), LookRotation(ahead), share));
}

void Character::CheckPortalEntry() {
    const Character* own = OwnActor();
    if (!own) return;
    const bool wasInside = potalTriggerEnter;
    potalTriggerEnter = glm::distance(GetRealPos(), own->GetRealPos()) < kPortalRadius;
    // Sent only on the step that finds the own actor newly inside; it must leave the radius before
    // entering counts again.
    if (potalTriggerEnter && !wasInside) WorldManager::Instance->Send_C2S_Npc_Talk(_uid);
}

void Character::RemoveIfInactive() {
    if (!_npcTableData || !WorldManager::Instance) return;
    const NPCSubTypeEnum kind = _npcTableData->NPCSubType;
    if (kind == eNPCSubType_Structure || kind == eNPCSubType_CollisionDummy) return;
    const std::optional<int32_t> limit = surroundings::Parameter(kInactiveLimit);
    // Without the parameter row nothing is ever removed here. A limit of 30 keeps the monster
    // through the thirtieth second since its last action.
    if (!limit || Time::RealNow() - _lastActionTime <= *limit) return;
    // The dead have given their cell up already, and someone else may hold it by now.
    if (!IsDead()) surroundings::FreeCell(_curPos);
    WorldManager::Instance->RemoveCharacter(this);
}

void Character::SetAnimation(Animation* animation) {
    _animation = animation;
    if (animation) animation->TellPlayChangesTo(*this, &Character::OnPlayChange);
    // What the waiting state asked about has gone with the clip player that it asked.
    ResumeClipWaiter();
}

void Character::OnPlayChange(Component& actor) { static_cast<Character&>(actor).ResumeClipWaiter(); }

void Character::ResumeClipWaiter() {
    if (_clipWaiter < 0) return;
    // Clears the waiter before resuming, so one wait resumes its step only once.
    const auto type = static_cast<size_t>(std::exchange(_clipWaiter, -1));
    if (CharacterState* state = _stateDic[type].Get()) {
        state->ResumeCallback(static_cast<ClassInfo::Callback>(_clipWaiterStep));
    }
}

void Character::WaitForClipChange(CharacterState& state, ClassInfo::Callback step) {
    // Without a clip player no clip can change, nor could it tell.
    const auto type = static_cast<size_t>(state.StateType());
    // The waiter is remembered by type alone, so a state that is not the one filed under its type
    // could not be resumed later and is not paused.
    if (!_animation || type >= kStateCount || _stateDic[type].Get() != &state) return;
    // There is one slot for a waiter. A different state or step held there is resumed before it is
    // overwritten, or it would stay paused with nothing left to wake it.
    if (_clipWaiter != static_cast<int8_t>(type) || _clipWaiterStep != step) ResumeClipWaiter();
    _clipWaiter = static_cast<int8_t>(type);
    _clipWaiterStep = static_cast<uint8_t>(step);
    state.PauseCallback(step);
}

void Character::PlayAnimation(std::string_view clip) {
    if (_animation) _animation->Play(clip);
}

void Character::StopAnimation() {
    if (_animation) _animation->Stop();
}

bool Character::IsPlayAnimation(std::string_view clip) const { return _animation && _animation->IsPlaying(clip); }

float Character::AnimationLength(std::string_view clip) const { return _animation ? _animation->Length(clip) : 0; }

void Character::SetAnimationSpeed(std::string_view clip, float speed) {
    if (_animation) _animation->SetSpeed(clip, speed);
}

void Character::SetAnimationDuration(std::string_view clip, float seconds) {
    // A clip of 1.5 seconds made to last 0.5 gets speed 3. A missing clip has length 0, and zero
    // seconds give infinity or NaN; these and negative results fall back to speed 1 below.
    const float speed = AnimationLength(clip) / seconds;
    SetAnimationSpeed(clip, speed > 0 && std::isfinite(speed) ? speed : 1);
}

}  // namespace vosk
