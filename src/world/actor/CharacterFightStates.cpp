/*
 * Plays an actor's basic attacks and skills and shows their hits. The setter stores target and
 * outcome first, then `Execute` turns the actor and starts the clip; the hit waits for a separate
 * call to `AttackedEvent` or `SKillAttacked`. Miss and critical arrive already decided, and
 * nothing here works out damage. Once the clip no longer plays, both states go back to idle.
 */
#include "combat/skills/SkillTable.h"
#include "items/data/EquipItemInfoTable.h"
#include "world/actor/Character.h"
#include "world/actor/CharacterStates.h"
#include "world/actor/NPCTable.h"
#include "world/effects/HitEffect.h"
#include "world/effects/ProjectileObject.h"
#include "world/manager/WorldManager.h"
#include "world/player/CharacterTable.h"

namespace vosk {

using enum CharacterStateType;

void CharacterAttackState::Declare(ClassInfo&) {}

// To be called before the change to `eAttack`, as `Execute` and the later hit read what is stored
// here.
void CharacterAttackState::SetAttackState(Ref<Character> target, const AttackInfo& info) {
    _targetCharacter = target;
    _attackInfo = info;
}

void CharacterAttackState::Execute() {
    SetEnabled(true);
    Character& actor = CharacterObj();
    actor.StopAnimation();
    // `attackSpeed` is the length of the swing in milliseconds: 800 stretches or squeezes the clip
    // to 0.8 seconds.
    actor.SetAnimationDuration(CharacterAnimationName::BaseAttack1, static_cast<float>(_attackInfo.attackSpeed) / 1000);
    if (_targetCharacter) actor.LookTarget(_targetCharacter->GetRealPos());
    actor.PlayAnimation(CharacterAnimationName::BaseAttack1);
}

void CharacterAttackState::OnUpdate() {
    Character& actor = CharacterObj();
    if (actor.IsPlayAnimation(CharacterAnimationName::BaseAttack1))
        return actor.WaitForClipChange(*this, ClassInfo::kUpdate);
    // Started before the change of state, so that the idle state finds its clip already playing
    // and a monster does not go through the idle delay.
    actor.PlayAnimation(CharacterAnimationName::Idle);
    actor.ChangeState(eIdle);
}

void CharacterAttackState::AttackedEvent() {
    Character* target = _targetCharacter;
    if (!target) return;
    Character& actor = CharacterObj();
    const bool hasOwnActor = WorldManager::Instance && WorldManager::Instance->_playerCharacter;
    // Comes before the miss and arrow branches, so a monster is marked as damaged even when the
    // blow misses or the arrow is still in flight.
    if (hasOwnActor && !actor.IsOwnActor() && target->IsMonster()) target->SetIsDamaged();

    if (_attackInfo.isAttackArrow) {
        const std::string_view arrow = ArrowEffect();
        // The miss is not tested for arrows; it travels with `_attackInfo` to the projectile.
        if (SceneObject* effect = actor.CharacterAddEffect(arrow)) {
            effect->Add<ProjectileObject>().Shoot(arrow, actor, *target, nullptr, _attackInfo, false, false);
        }
    } else if (!_attackInfo.isMiss) {
        // A hidden target has no state and must not be pulled into one by a hit. The hit effect
        // below is shown all the same.
        if (target->_currentState && !target->IsCurrentState(eDead)) target->ChangeState(eDamaged);
        ShowHitEffect(*target, "BE_fx_hit", _attackInfo.attackerUID);
    }
}

std::string_view CharacterAttackState::ArrowEffect() const {
    const Character& actor = CharacterObj();
    // A monster's row decides alone, even when its arrow is empty; the attack then launches
    // nothing. Others use the weapon's projectile and fall back to the basic arrow.
    if (actor.IsMonster() && actor._npcTableData) return actor._npcTableData->AttackArrow;
    const EquipItemInfoData* weapon = actor.GetEquipWeaponInfoData();
    if (weapon && !weapon->ProjectileEffect.empty()) return weapon->ProjectileEffect;
    return "arrowBase";
}

void CharacterSkillState::Declare(ClassInfo&) {}

void CharacterSkillState::SetSkillInfo(int32_t skillID, int64_t targetUID, bool isMiss, bool isCritical) {
    _skillTableData = SkillTable::GetProperty(skillID);
    // Kept as an ID and looked up at each use, so a target that disappears during the cast is
    // simply not found.
    _targetUID = targetUID;
    _isMiss = isMiss;
    _isCritical = isCritical;
}

Character* CharacterSkillState::FindTarget() const {
    if (_targetUID == -1 || !WorldManager::Instance) return nullptr;
    return WorldManager::Instance->FindCharacterFromUID(_targetUID);
}

void CharacterSkillState::Execute() {
    // Enabled even without a skill row, because `OnFixedUpdate` is what then brings the actor back
    // to idle.
    SetEnabled(true);
    if (!_skillTableData) return;
    Character& actor = CharacterObj();
    const SkillTableData& skill = *_skillTableData;
    if (const auto& record = actor._characterMoveInfo;
        record && CharacterTable::GetProperty(record->characterTableID)) {
        // A percentage on top of normal speed: 25 gives 1.25, so a clip of 1000 ms plays in 0.8
        // seconds.
        const float haste = static_cast<float>(record->_skillAniSpeed) / 100 + 1;
        actor.SetAnimationDuration(skill.SkillAni, static_cast<float>(skill.SkillAniTime) / haste / 1000);
    }
    // A cast that follows one with the same clip must reach its own hit moment.
    if (actor.IsPlayAnimation(skill.SkillAni)) actor.StopAnimation();
    actor.PlayAnimation(skill.SkillAni);
    // Turned first, as the effect takes the caster's facing.
    if (const Character* target = FindTarget()) actor.LookTarget(target->GetRealPos());
    actor.CharacterAddEffect(skill.UseEffect);
}

void CharacterSkillState::OnFixedUpdate() {
    Character& actor = CharacterObj();
    if (!_skillTableData || !actor.IsPlayAnimation(_skillTableData->SkillAni)) actor.ChangeState(eIdle);
}

void CharacterSkillState::StateStop() {
    SetEnabled(false);
    // Runs however the skill ends, also when another state cuts it short, so the own player's
    // attack target does not outlive the cast.
    if (CharacterObj().IsOwnActor()) WorldManager::Instance->_currentAttackUID = -1;
}

void CharacterSkillState::SKillAttacked() {
    Character* target = FindTarget();
    if (!_skillTableData || !target) return;
    const SkillTableData& skill = *_skillTableData;
    if (skill.SkillType == kSkillType_ProjectileAttack) {
        Launch(*target);
    } else if (skill.SkillType == kSkillType_Active) {
        target->CharacterAddEffect(skill.DamagedEffect);
    } else if (skill.SkillType == kSkillType_Attack && skill.SkillTarget != kSkillTarget_Caster) {
        if (skill.ProjectileEffect.empty()) {
            target->CharacterAddEffect(skill.DamagedEffect);
        } else if (skill.GetOptionInfo(eOption_MultiShoot)) {
            Launch(*target);
        } else {
            // Appears on the target without flying there, and keeps its own rotation instead of
            // the target's.
            target->CharacterAddEffect(skill.ProjectileEffect, false, true);
        }
        if (_isCritical) target->AddCriticalEffect();
    }
}

void CharacterSkillState::Launch(Character& target) {
    const std::string& effectID = _skillTableData->ProjectileEffect;
    // The projectile lives on the effect's object. When the effect has no row or is filtered out,
    // nothing is launched.
    if (SceneObject* effect = CharacterObj().CharacterAddEffect(effectID)) {
        effect->Add<ProjectileObject>().Shoot(effectID, CharacterObj(), target, _skillTableData, std::nullopt, _isMiss,
                                              _isCritical);
    }
}

}  // namespace vosk
