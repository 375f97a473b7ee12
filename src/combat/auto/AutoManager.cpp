/*
 * Chooses the next move of automatic hunting as a small state machine, run once per late update.
 * Searching leads to attacking or fetching a drop, and both return to searching when their target
 * is gone. The targets themselves live in WorldManager, so each state reads them afresh, and the
 * pad's hold switch restricts the hunt to what can be had without walking to drops.
 */
#include "combat/auto/AutoManager.h"

#include "combat/quickslots/QuickSlotUI.h"
#include "combat/settings/HunttingSettingUI.h"
#include "engine/navigation/NavMeshAgent.h"
#include "ui/pad/VirtualPadUI.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

using enum CharacterStateType;

bool IsHolding() { return VirtualPadUI::Instance && VirtualPadUI::Instance->IsHold(); }

}  // namespace

void AutoManager::Declare(ClassInfo&) {}

void AutoManager::SetAuto(bool isAuto) {
    _isAuto = isAuto;
    const WorldManager* world = WorldManager::Instance;
    // A target that the player already has is attacked at once, without a search.
    if (_isAuto && world && world->TargetCharacter()) return ChangeState(eAutoState_Attack);
    ChangeState(_isAuto ? eAutoState_FindTarget : eAutoState_Stop);
}

void AutoManager::ChangeState(AutoState changeState) {
    _autoState = changeState;
    // Runs on every change to the attack state, even from that same state, so calling this again
    // renews the attack.
    if (_autoState == eAutoState_Attack) Enter_Attack();
}

// What the pad's attack button does.
void AutoManager::Enter_Attack() {
    if (QuickSlotUI::Instance) QuickSlotUI::Instance->actionClickSkillSlot = nullptr;
    if (WorldManager::Instance) WorldManager::Instance->SetAutoAttack(true);
}

void AutoManager::OnLateUpdate() {
    const WorldManager* world = WorldManager::Instance;
    const Character* player = world ? world->_playerCharacter.Get() : nullptr;
    if (!_isAuto || !player) return;
    if (player->IsCurrentState(eDead)) {
        // Goes through the pad's toggle instead of clearing _isAuto here.
        if (VirtualPadUI::Instance) VirtualPadUI::Instance->SetAutoToggle(false);
        return;
    }
    // The state is kept, so hunting resumes where it was when the stun ends.
    if (player->IsCurrentState(eStun)) return;
    switch (_autoState) {
        case eAutoState_FindTarget:
            return Update_FindTarget();
        case eAutoState_Attack:
            return Update_Attack();
        case eAutoState_GetDropItem:
            return Update_GetDropItem();
        case eAutoState_Stop:
            return;
    }
}

void AutoManager::Update_FindTarget() {
    // The world and the player are dereferenced unchecked in the update methods, because
    // OnLateUpdate calls them only when both exist.
    WorldManager& world = *WorldManager::Instance;
    const Character& player = *world._playerCharacter;
    // No new target is sought while an attack is starting or one of the states below lasts.
    if (player.CountStartAttack() > 0) return;
    for (const CharacterStateType busy : {eAttack, eSkill, eDamaged, eDead}) {
        if (player.IsCurrentState(busy)) return;
    }
    // Standing still, hunting leaves drops alone: it may not walk to them, and would wait for ever.
    if (IsHolding() && !world.TargetCharacter()) world.SetTargetDropItem(nullptr);
    if (world.TargetCharacter() || world.TargetDropItem()) return ChangeState(eAutoState_Attack);
    const HunttingSettingUI* hunting = HunttingSettingUI::Instance;
    if (IsHolding()) {
        TakeMonster();
    } else if (hunting && hunting->PickupItemFirst()) {
        // The second choice is tried only when the first finds nothing. The setting just swaps the
        // order.
        TakeDrop() || TakeMonster();
    } else {
        TakeMonster() || TakeDrop();
    }
}

bool AutoManager::TakeMonster() {
    WorldManager& world = *WorldManager::Instance;
    Character* monster = world.FindTargetCharacter(nullptr);
    if (!monster) return false;
    world.SetTargetChracter(monster);
    ChangeState(eAutoState_Attack);
    return true;
}

bool AutoManager::TakeDrop() {
    const HunttingSettingUI* hunting = HunttingSettingUI::Instance;
    // The grades to pick up come from these settings, so without them no drop is chosen.
    if (!hunting) return false;
    WorldManager& world = *WorldManager::Instance;
    world.GetDropItem(hunting->ItemPickupAutolGrade(), true, hunting->ItemPickupOthersGrade());
    // The outcome of the call above is read from the world's drop target.
    if (!world.TargetDropItem()) return false;
    ChangeState(eAutoState_GetDropItem);
    return true;
}

void AutoManager::Update_Attack() {
    WorldManager& world = *WorldManager::Instance;
    const Character* target = world.TargetCharacter();
    if (!target) return ChangeState(eAutoState_FindTarget);
    if (target->IsDead()) {
        ChangeState(eAutoState_FindTarget);
        return world.RemoveTarget();
    }
    const Character& player = *world._playerCharacter;
    // When movement is restricted, a target beyond weapon range is given up, since waiting for it
    // could last for ever.
    const bool isClosedIn = !world.CheckInsideMoveable();
    if (isClosedIn &&
        WorldManager::GetDistance(player._curPos, target->_curPos) > MyCharacterInfo::Instance->GetWeaponDistance()) {
        ChangeState(eAutoState_FindTarget);
        return world.RemoveTarget();
    }
    // While the agent has a path the player is still on its way, so the attack is renewed only
    // once there is none.
    if (!player.GetNavMeshAgent().HasPath()) Enter_Attack();
}

void AutoManager::Update_GetDropItem() {
    WorldManager& world = *WorldManager::Instance;
    // The drop is no longer targeted, so there is nothing left to wait for.
    if (!world.TargetDropItem()) return ChangeState(eAutoState_FindTarget);
    // Hold was switched on after the drop was chosen.
    if (IsHolding()) {
        world.SetTargetDropItem(nullptr);
        ChangeState(eAutoState_FindTarget);
    }
}

}  // namespace vosk
