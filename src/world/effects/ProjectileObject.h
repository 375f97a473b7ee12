#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "wire/AttackInfo.h"

namespace vosk {

class Character;
struct EffectInfo;
struct SkillTableData;

/// Makes a spawned effect home in on its target, and shows the hit there. The server has decided the outcome.
class ProjectileObject : public Component {
    VOSK_COMPONENT(ProjectileObject, Component)

public:
    void OnLateUpdate() override;

    /// A skill's projectile has the row and the two flags, an arrow the attack record.
    void Shoot(std::string_view effectID, Ref<Character> attacker, Character& target, const SkillTableData* skill,
               std::optional<AttackInfo> attack, bool isMiss, bool isCritiacl);

private:
    /// False when the target has no such bone, and is aimed at its feet.
    bool FindHitBone();
    void HitWithSkill();
    void HitWithArrow();

    Ref<SceneObject> _targetHitBone;
    Ref<Character> _target, _attacker;
    const SkillTableData* _skillData = nullptr;
    bool _isMiss = false;
    bool _isCritiacl = false;
    std::optional<AttackInfo> _attackInfo;
    const EffectInfo* _effectInfoData = nullptr;
};

}  // namespace vosk
