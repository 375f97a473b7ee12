/*
 * Keeps the player's combat target and turns it into attack requests or walking. SetTargetChracter
 * drops the old target before it marks the new one; AttackTargetCharacter then picks, on each
 * call, between asking the server for an attack, giving the target up and walking closer. The
 * steps share _currentAttackUID, where -1 means that no attack is recorded. The code here only
 * ever resets it, so a sent request does not count as an attack by itself.
 */
#include "combat/auto/AutoManager.h"
#include "combat/settings/HunttingSettingUI.h"
#include "items/data/ItemTable.h"
#include "items/inventory/ItemInven.h"
#include "network/Network.h"
#include "ui/hud/MainUI.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/shared/Messages.h"
#include "wire/WorldMessages.h"
#include "world/actor/Character.h"
#include "world/actor/Surroundings.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

using enum CharacterStateType;

// Falls back to kItemSubTypeNone without an inventory, a weapon or its table row, so callers can
// compare the result without null checks.
ItemSubTypeEnum WeaponType() {
    if (!ItemInven::Instance) return kItemSubTypeNone;
    const int64_t uid = MyCharacterInfo::Instance->GetUIDByEquipSlot(kEquipSlot_Weapon);
    const ItemPtr weapon = ItemInven::Instance->GetItemInfoFromUID(uid);
    return weapon && weapon->TableData() ? weapon->TableData()->ItemSubType : kItemSubTypeNone;
}

// Without the parameter there is no limit. The rate is in whole percent, rounded down, so with a
// limit of 85 a load of 84.9% still counts as 84 and may fight.
bool IsTooHeavyToFight() {
    const std::optional<int32_t> limit = surroundings::Parameter("WeightPenalty_Action");
    return limit && MyCharacterInfo::Instance->GetTotalWeightRate() >= *limit;
}

}  // namespace

bool WorldManager::IsEquipRangeWeapon() {
    const ItemSubTypeEnum weapon = WeaponType();
    return weapon == kWeapon_Bow || weapon == kWeapon_Wand;
}

bool WorldManager::IsEquipMeleeWeapon() { return WeaponType() == kWeapon_OneHandSword; }

bool WorldManager::IsDontHaveArrow() {
    // The inventory can be used unchecked on the right: WeaponType returns a bow only when the
    // inventory exists.
    return WeaponType() == kWeapon_Bow && !ItemInven::Instance->GetItemInfoFromItemSubType(kArrow);
}

Character* WorldManager::TargetCharacter() const { return _targetCharacter; }

Character* WorldManager::TargetCharacterByPartyLeader() const { return _targetByPartyLeader; }

void WorldManager::SetTargetCharacterByPartyLeader(Character* actor) { _targetByPartyLeader = actor; }

void WorldManager::SetTargetChracter(Character* actor) {
    // A null or dead actor leaves the present target as it is; it does not clear it.
    if (!actor || actor->IsDead()) return;
    // Has to run before the new target is stored, because it nulls _targetCharacter and destroys
    // _targetEffect.
    RemoveTarget();
    _targetCharacter = actor;
    _targetEffect = actor->CharacterAddEffect("ui_fx_targetbottom", true);
    actor->CreateNicknameUI();
    const HunttingSettingUI* hunting = HunttingSettingUI::Instance;
    if (actor->IsPlayer() && hunting && hunting->_targetInteraction && MainUI::Instance) {
        MainUI::Instance->ShowInteractionBar(actor);
    }
    if (VirtualPadUI::Instance) VirtualPadUI::Instance->SetTargetOn(true);
    if (AutoManager::Instance) AutoManager::Instance->SetAuto(IsHunting());
}

void WorldManager::RemoveTarget() {
    if (_playerCharacter) _playerCharacter->StopAttack();
    RemoveTargetForPartyLeaderTarget();
}

// Does the whole clearing except stopping the player's attack, which RemoveTarget adds.
void WorldManager::RemoveTargetForPartyLeaderTarget() {
    Send_C2S_Clear_AttackTarget();
    if (VirtualPadUI::Instance) VirtualPadUI::Instance->SetTargetOn(false);
    // Needs the old target, so it comes before the pointer is nulled.
    if (_targetCharacter && _targetCharacter->IsMonster()) _targetCharacter->RemoveNicknameUI();
    _targetCharacter = nullptr;
    if (_targetEffect) _targetEffect->DestroyNow();
    if (MainUI::Instance) MainUI::Instance->HideInteractionBar();
}

void WorldManager::Send_C2S_Clear_AttackTarget() {
    _isAutoAttack = false;
    // The exchange resets the UID and yields the old one, so a second call in a row sends nothing.
    if (std::exchange(_currentAttackUID, -1) != -1) Network::Send(PacketHelper::C2S_Clear_AttackTarget_Send);
}

// Unlike Send_C2S_Clear_AttackTarget, this sends every time, as an attack on UID -1, and leaves
// _isAutoAttack alone.
void WorldManager::Send_ClearAttackTarget() {
    _currentAttackUID = -1;
    Network::Send(PacketHelper::C2S_AttackMonster_Send, -1);
}

// Not a pure getter: when either actor is missing, it also drops the pending skill.
int32_t WorldManager::GetTargetDistance() {
    if (_playerCharacter && _targetCharacter) return CellsTo(_targetCharacter->_curPos);
    ForgetPendingSkill();
    return -1;
}

bool WorldManager::IsInReach(const Character& actor) const {
    // A larger target can be hit from further away: weapon distance 1 reaches 1 cell for size 1,
    // but 1 + 3 - 1 = 3 cells for size 3.
    const int32_t reach = MyCharacterInfo::Instance->GetWeaponDistance() + actor.GetCharacterSize() - 1;
    if (CellsTo(actor._curPos) > reach) return false;
    return !IsEquipRangeWeapon() || IsArrowPathFree(_playerCharacter->_curPos, actor._curPos);
}

void WorldManager::AttackTargetCharacter() {
    if (!_playerCharacter || !_targetCharacter || _playerCharacter->IsDead() || IsOwnActorIn({eStun, eSkill})) return;
    if (IsInReach(*_targetCharacter)) {
        // In reach the walk ends at once, even if the checks below hold the attack back for now.
        ClearMovePath();
        if (!IsOwnActorIn({eAttack, eMove}) && _currentAttackUID == -1) RequestAttack();
        return;
    }
    if (IsWaitingForEcho()) return;
    const HunttingSettingUI* hunting = HunttingSettingUI::Instance;
    // Tested only out of reach, so a damaged target that can already be hit is kept.
    if (IsHunting() && hunting && hunting->MannerMode_Normal() && _targetCharacter->IsDamaged) {
        RemoveTarget();
    } else if (MayWalk()) {
        FindPath();
    }
}

// It is repeated every frame until the server reports the attack.
void WorldManager::RequestAttack() {
    if (IsTooHeavyToFight()) return Toast("Msg_InvenWeightRateLimit");
    if (IsDontHaveArrow()) return Toast("NotEnoughArrow");
    const Character& target = *_targetCharacter;
    if (target.IsDeadWaiting() || target.IsOwnActor() || IsPadPressed() || IsSendWaitSkillUse()) return;
    if (target.IsPlayer()) {
        Network::Send(PacketHelper::C2S_AttackCharacter_Send, target._uid);
    } else if (target.IsMonster()) {
        Network::Send(PacketHelper::C2S_AttackMonster_Send, target._uid);
    }
}

void WorldManager::FindPath() {
    if (!_playerCharacter || !_targetCharacter) return ForgetPendingSkill();
    _isTouchMove = false;
    const bool isWalking = _playerCharacter->IsMoveState();
    // While walking, the new path starts at the cell being walked to, not at the present one, so
    // that it joins on to the step under way.
    const Cell heading = Cell::Of(_playerCharacter->GetNavDestination());
    const Cell goal = _astar.ApproachCell(heading, Cell::Of(_targetCharacter->_curPos));
    // The goal has not changed, so the present path stays and no search is made.
    if (isWalking && goal.ToVec2() == _playerMoveDestPos) return;
    _path = _astar.FindPath(isWalking ? heading : OwnCell(), goal);
}

}  // namespace vosk
