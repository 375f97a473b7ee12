/*
 * Passes events by name or type on to the actor that owns the model: hits go to its attack or
 * skill state, effects to the actor, sounds and camera clips to their managers. Handlers that need
 * the actor do nothing until one is set.
 */
#include "world/actor/CharacterAnimationEvent.h"

#include "foundation/sound/SoundManager.h"
#include "world/actor/Character.h"
#include "world/actor/CharacterStates.h"
#include "world/manager/WorldManager.h"

namespace vosk {

void CharacterAnimationEvent::Declare(ClassInfo& type) {
    VOSK_FIELDS(EffectScale);
    VOSK_METHODS(SetAnimationEvent, SkillAttacked, AddEffect, AddAttachEffect, AddEffectOnTop, AddAttachEffectOnTop,
                 PlaySound, PlayCameraAni, ResetMarker, AddMarker, RemoveMarker);
}

void CharacterAnimationEvent::OnStart() {
    // An actor set beforehand is kept; otherwise the nearest source is the object's parents.
    if (!_characterObj) SetCharacter(Object().GetInParents<Character>());
}

void CharacterAnimationEvent::SetAnimationEvent(AnimationEventType type) {
    if (type != AnimationEventType::Attacked || !_characterObj) return;
    // The cast gives null when there is no state or one of another class, and the hit is then
    // tried as a skill's. In any other state it is dropped.
    if (auto* attack = dynamic_cast<CharacterAttackState*>(_characterObj->_currentState.Get())) {
        attack->AttackedEvent();
    } else if (_characterObj->IsCurrentState(CharacterStateType::eSkill)) {
        SkillAttacked();
    }
}

void CharacterAnimationEvent::SkillAttacked() {
    // Unlike the path through SetAnimationEvent, a direct call does not ask whether the skill
    // state is in force, only whether it exists.
    if (_characterObj && _characterObj->GetSkillState()) _characterObj->GetSkillState()->SKillAttacked();
}

void CharacterAnimationEvent::AddEffect(std::string_view effectID) {
    if (_characterObj) _characterObj->CharacterAddEffect(effectID, false);
}

void CharacterAnimationEvent::AddAttachEffect(std::string_view effectID) {
    if (_characterObj) _characterObj->CharacterAddEffect(effectID, true);
}

void CharacterAnimationEvent::AddEffectOnTop(std::string_view effectID) {
    if (_characterObj) _characterObj->CharacterAddEffectOnTop(effectID, false);
}

void CharacterAnimationEvent::AddAttachEffectOnTop(std::string_view effectID) {
    if (_characterObj) _characterObj->CharacterAddEffectOnTop(effectID, true);
}

void CharacterAnimationEvent::PlaySound(std::string_view name) {
    // The volume is taken once, when the sound starts; beyond six cells from the own actor it is
    // 0.
    if (_characterObj) SoundManager::Instance->PlaySound(name, _characterObj->GetSoundVolume());
}

void CharacterAnimationEvent::PlayCameraAni(std::string clip) {
    if (WorldManager::Instance) WorldManager::Instance->PlayCameraAnimation(clip);
}

}  // namespace vosk
