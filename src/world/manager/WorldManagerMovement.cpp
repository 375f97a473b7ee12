/*
 * Turns presses and key directions into walking and targeting, one grid cell at a time. A press
 * starts a hold, during which FollowHeldTouch keeps casting a ray and WalkTo lays a path, while
 * the release decides whether an actor was tapped. FollowPath hands the next cell of `_path` to
 * Send_CharacterMove, and ReceiveEcho takes that cell off once the server confirms it.
 * `_isWaitMovePacket` and `_lastMoveSendTime` link the two ends, so a checked step waits for the
 * echo of the one before it or for the patience to run out.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "network/Network.h"
#include "platform/Input.h"
#include "platform/Window.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Pointer.h"
#include "wire/WorldMessages.h"
#include "world/actor/Character.h"
#include "world/actor/Surroundings.h"
#include "world/drops/DropItem.h"
#include "world/effects/EffectInfoTable.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

using enum CharacterStateType;

constexpr double kTouchRayInterval = 0.1;
/// A finger that moves less than this share of the screen's height taps rather than drags.
constexpr float kTapSlop = 0.03f;
// Limits how often WalkTo shows its marker, since a held finger may set a new destination on every
// ray.
constexpr double kTargetEffectCoolTime = 0.2;
/// After this long an echo counts as lost.
constexpr double kEchoPatience = 0.3;

template <class T>
T* OwnerOf(const std::optional<RaycastHit>& hit) {
    return hit ? hit->collider->Object().GetInParents<T>() : nullptr;
}

/// The marker ends by itself.
void AddTargetDestinationEffect(std::string_view effectID, Vec3 position) {
    const EffectInfo* row = EffectInfoTable::GetPropertyFromEffectID(effectID);
    if (SceneObject* marker = row ? surroundings::CopyTemplate(row->PrefabPath) : nullptr)
        marker->SetPosition(position);
}

}  // namespace

void WorldManager::On3DMouseDown() {
    // A hold starts only for a living, visible player character, but the rest of the press is
    // still recorded, so a tap can select an actor without one.
    if (_playerCharacter && !IsOwnActorIn({eHide}) && !_playerCharacter->IsDead()) _isMouseDown = true;
    ForgetPendingSkill();
    const PointerEvent* press = Pointer::Current();
    _touchFinger = press ? press->finger : 0;
    // The finger has to be stored first, because TouchPosUpdate looks the position up by it.
    TouchPosUpdate();
    _pressPos = touchPos;
    _pressedActor = MainCamera ? OwnerOf<Character>(CastTouchRay()) : nullptr;
}

bool WorldManager::IsTapOnPressedActor() const {
    // The limit scales with the screen: at a height of 1000 pixels the finger may stray 30 pixels
    // and still tap.
    return _pressedActor && glm::distance(touchPos, _pressPos) <= kTapSlop * static_cast<float>(Screen::Height());
}

void WorldManager::On3DMouseUp() {
    // The hold ends even without a camera, otherwise FollowHeldTouch would go on after the finger
    // has left.
    _isMouseDown = false;
    if (!MainCamera) return;
    TouchPosUpdate();
    _targetDropItem = nullptr;
    Character* actor = OwnerOf<Character>(CastTouchRay());
    // What moved away from under a finger that stayed put was still tapped.
    if (!actor && IsTapOnPressedActor()) actor = _pressedActor.Get();
    // Cleared only now, because the fallback above still needs it.
    _pressedActor = nullptr;
    if (actor) {
        TapActor(*actor);
    } else {
        // A release over ground or a drop ends auto attack.
        _isAutoAttack = false;
    }
}

void WorldManager::TouchPosUpdate() {
    const Touch* touch = Input::FindTouch(_touchFinger);
    // With no such touch, as when a mouse is used, the mouse position stands in.
    touchPos = touch ? touch->position : Input::MousePosition();
}

std::optional<RaycastHit> WorldManager::CastTouchRay() const {
    // The mask has every bit set but the wall layer's, so the ray passes through walls and hits
    // what lies behind them.
    return Physics::Raycast(MainCamera->ScreenPointToRay(touchPos), Physics::kUnlimited, ~(1u << kWallObjectLayer));
}

void WorldManager::FollowHeldTouch() {
    if (!_isMouseDown || IsPadPressed() || !MainCamera || IsOwnActorIn({eStun}) || _playerCharacter->IsDead()) return;
    // Done before the interval check, so the position stays current even on calls that cast no
    // ray.
    TouchPosUpdate();
    if (!TakeTurn(_mouseRayUpdateTime, kTouchRayInterval)) return;
    const std::optional<RaycastHit> hit = CastTouchRay();
    // Actors answer to the release, also one that has walked on from under a finger that stayed put. A hit at the
    // world's origin is taken for none.
    if (!hit || hit->point == Vec3(0) || OwnerOf<Character>(hit) || IsTapOnPressedActor()) return;
    // A drop can be picked while an echo is pending, but a new walk has to wait for it.
    if (DropItem* drop = OwnerOf<DropItem>(hit)) {
        RemoveTarget();
        _targetDropItem = drop;
    } else if (!IsWaitingForEcho()) {
        WalkTo(hit->point);
    }
}

// Snaps the point to the navigation mesh, then to the nearest grid cell. If either is out of
// reach, the earlier path and destination stay as they were.
void WorldManager::WalkTo(Vec3 point) {
    const std::optional<Vec3> ground = NavMesh::SamplePosition(point, kGroundReach);
    const std::optional<Cell> cell = ground ? _astar.Grid().FindNearest(Cell::Of(*ground)) : std::nullopt;
    if (!cell) return;
    // Stored even when no path is found, so that FollowPath can search again once the character is
    // idle.
    _playerMoveDestPos = cell->ToVec2();
    _path = _astar.FindPath(OwnCell(), *cell);
    _isTouchMove = _path && !_path->empty();
    if (TakeTurn(_lastTargetEffectTime, kTargetEffectCoolTime)) AddTargetDestinationEffect("ui_fx_maptarget", *ground);
    Send_C2S_Clear_AttackTarget();
}

// The first tap on an actor selects it and a second tap on the same one attacks, while NPCs are
// talked to and never become the target here.
void WorldManager::TapActor(Character& actor) {
    if (actor.IsNPC()) {
        TapNpc(actor);
    } else if (&actor != _targetCharacter.Get()) {
        SetTargetChracter(&actor);
    } else {
        _isAutoAttack = true;
        AttackTargetCharacter();
    }
}

void WorldManager::ClearMovePath() {
    _path.reset();
    _isTouchMove = false;
}

void WorldManager::ForgetMovement() {
    ClearMovePath();
    // A zero destination means there is none, and FollowPath does not search for a path then.
    // ClearMovePath alone leaves the destination in place.
    _playerMoveDestPos = Vec2(0);
    _isWaitMovePacket = false;
}

bool WorldManager::IsWaitingForEcho() const {
    // The time limit keeps a lost echo from blocking movement for good: a step sent at 10.0 still
    // blocks at 10.2 but no longer at 10.4.
    return _isWaitMovePacket && Time::RealNow() - _lastMoveSendTime <= kEchoPatience;
}

// Needs a player character, which it dereferences unchecked.
bool WorldManager::CanTakeStep() const {
    const Character& own = *_playerCharacter;
    if (own.CountDamagedState() > 0 || IsOwnActorIn({eStun, eAttack, eSkill, eDead, eDamaged})) return false;
    // The next step may start when less than one unit of the current one is left, so walking does
    // not halt at every cell.
    if (own.IsMoveState() && glm::distance(own.GetRealPos(), own.GetNavDestination()) >= 1) return false;
    return !IsSendWaitSkillUse() && !IsRecvWaitSkillUse();
}

// True means that a step was handed to Send_CharacterMove, which may still hold it back.
bool WorldManager::FollowPath() {
    // Only a missing path is searched for again. An empty one counts as walked to its end.
    if (!_path && _playerMoveDestPos != Vec2(0) && IsOwnActorIn({eIdle})) {
        _path = _astar.FindPath(OwnCell(), Cell::Of(_playerMoveDestPos));
    }
    if (!_path || _path->empty() || IsPadPressed() || !CanTakeStep()) return false;

    // The path is stored backwards, with the next cell at the back, so finished cells can be
    // popped cheaply.
    const Cell next = _path->back();
    if (next == OwnCell()) {
        _path->pop_back();
    } else if (!_astar.IsOccupied(next)) {
        Send_CharacterMove(next.AtHeight(kStepHeight));
        // An occupied cell on the way drops the path, while an occupied stored destination keeps
        // it and is tried again on a later call.
        return true;
    } else if (next.ToVec2() != _playerMoveDestPos) {
        ClearMovePath();
    }
    return false;
}

void WorldManager::MoveDirection(DirectionEnum direction) {
    if (!_playerCharacter) return;
    Send_C2S_Clear_AttackTarget();
    _isTouchMove = false;
    Cell next = OwnCell() + OffsetOf(direction);
    // Tries straight ahead, then one direction to either side. If eDirectionMax were 8, a blocked
    // direction 6 would lead to 7, then to (6 + 7) % 8 = 5. The last candidate is checked only
    // after the loop.
    for (const int turn : {1, eDirectionMax - 1}) {
        if (_astar.IsMovealbe(next)) break;
        next = OwnCell() + OffsetOf((direction + turn) % eDirectionMax);
        ClearMovePath();
    }
    if (CanTakeStep() && _astar.IsMovealbe(next)) Send_CharacterMove(next.AtHeight(kStepHeight));
}

void WorldManager::Send_CharacterMove(Vec3 cell) {
    if (!_playerCharacter || IsOwnActorIn({eHide, eDamaged, eDead, eStun})) return;
    if (IsWaitingForEcho() || !MayWalk() || cell == _playerCharacter->_curPos) return;
    SendMove(cell);
    // Outside a siege the character moves at once without waiting for the server. In a siege
    // ReceiveEcho moves it.
    if (!IsInSiege()) _playerCharacter->Move({cell.x, kStepHeight, cell.z});
    _isWaitMovePacket = true;
    // The first step uses up the stored destination, and from then on `_path` alone carries the
    // walk.
    _playerMoveDestPos = Vec2(0);
}

// Skips the echo wait, MayWalk and the same-cell test, and moves no actor. It still renews the
// send time through SendMove, which prolongs a wait already running.
void WorldManager::Send_CharacterMoveNoCheck(Vec3 cell) {
    if (_playerCharacter && !IsOwnActorIn({eHide, eDead, eStun})) SendMove(cell);
}

void WorldManager::SendMove(Vec3 cell) {
    _lastMoveSendTime = Time::RealNow();
    Network::Send(PacketHelper::C2S_CharacterMove_Send, SaturatingCast(cell.x), SaturatingCast(cell.y),
                  SaturatingCast(cell.z));
    _currentAttackUID = -1;
}

void WorldManager::ReceiveEcho(const CharacterMoveInfo& info) {
    const Cell cell{info.posX, info.posZ};
    // Only an echo of the expected cell advances the path, so an echo of another cell leaves the
    // remaining route untouched.
    if (_path && !_path->empty() && _path->back() == cell) _path->pop_back();
    if (IsInSiege() && cell != OwnCell()) _playerCharacter->Move(Vec3(info.posX, info.posY, info.posZ));
    _isWaitMovePacket = false;

    int32_t& lawful = MyCharacterInfo::Instance->_characterInfo._lawful;
    // The exchange stores the new value and yields the old one, so the display is refreshed only
    // on a change, such as from 100 to 90.
    if (std::exchange(lawful, info.lawful) != info.lawful && TopInfoUI::Instance) TopInfoUI::Instance->UpdateLawful();
}

}  // namespace vosk
