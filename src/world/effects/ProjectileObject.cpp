/*
 * Flies an object to a bone of its target and applies the hit on arrival. Shoot must run first, as
 * it stores the target and the outcome that OnLateUpdate works from. A skill row takes precedence
 * over an attack record. If the target is gone, the projectile ends without a hit.
 */
#include "world/effects/ProjectileObject.h"

#include "combat/skills/SkillTable.h"
#include "world/actor/Character.h"
#include "world/effects/EffectInfoTable.h"
#include "world/effects/HitEffect.h"

namespace vosk {
namespace {

constexpr float kHitRadius = 1;
constexpr float kSpeedPerSecond = 15;

}  // namespace

void ProjectileObject::Declare(ClassInfo&) {}

void ProjectileObject::Shoot(std::string_view effectID, Ref<Character> attacker, Character& target,
                             const SkillTableData* skill, std::optional<AttackInfo> attack, bool isMiss,
                             bool isCritiacl) {
    _effectInfoData = EffectInfoTable::GetPropertyFromEffectID(effectID);
    _attacker = attacker;
    _target = target;
    _skillData = skill;
    _attackInfo = attack;
    _isMiss = isMiss;
    _isCritiacl = isCritiacl;
    if (!FindHitBone()) Debug::LogError("Not Found Hit Bone ObjectName :{}", target.Object().Name());
    if (attacker) Object().SetRotation(LookRotation(attacker->Object().Forward()));
}

// Needs `_target` to be set. The target object itself stands in for a missing bone, so there is a
// point to aim at either way.
bool ProjectileObject::FindHitBone() {
    constexpr std::string_view kHitBone = "fx_spawn_body";
    SceneObject& target = _target->Object();
    SceneObject* bone = target.Name() == kHitBone ? &target : target.Find(kHitBone);
    _targetHitBone = bone ? *bone : target;
    return bone != nullptr;
}

void ProjectileObject::OnLateUpdate() {
    if (!_target) return Object().DestroyNow();
    // The bone reference may be empty while the target still exists, and the next line
    // dereferences it.
    if (!_targetHitBone) FindHitBone();

    const Vec3 from = Object().Position(), to = _targetHitBone->Position();
    if (const float distance = glm::distance(from, to); distance > kHitRadius) {
        Object().LookAt(to);
        // A long frame must not carry it past the target and back for ever.
        Object().SetPosition(glm::mix(from, to, std::min(kSpeedPerSecond * Time::Delta() / distance, 1.0f)));
        return;
    }
    // The hit methods below still read this component's fields, so this must not become the
    // DestroyNow used above.
    Object().Destroy();
    if (_skillData) {
        HitWithSkill();
    } else if (_attackInfo) {
        HitWithArrow();
    }
}

void ProjectileObject::HitWithSkill() {
    if (_isMiss) return;
    // A dead target still gets the effect, but no change of state and no critical effect.
    _target->CharacterAddEffect(_skillData->DamagedEffect);
    if (_target->IsDead()) return;
    _target->ChangeState(CharacterStateType::eDamaged);
    if (_isCritiacl) _target->AddCriticalEffect();
}

void ProjectileObject::HitWithArrow() {
    if (_attackInfo->isMiss) return;
    // The attacker only has to exist here. A target already in the damaged state is left in it,
    // and the hit effect follows in either case.
    if (_attacker && !_target->IsDead() && !_target->IsCurrentState(CharacterStateType::eDamaged)) {
        if (_target->IsMoveState()) {
            _target->AddDamagedState();
        } else {
            _target->ChangeState(CharacterStateType::eDamaged);
        }
    }
    std::string_view effectID = "BE_fx_hit_arrow";
    if (_effectInfoData && !_effectInfoData->DamageEffect.empty()) effectID = _effectInfoData->DamageEffect;
    ShowHitEffect(*_target, effectID, _attackInfo->attackerUID);
}

}  // namespace vosk
