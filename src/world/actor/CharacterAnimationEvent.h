#pragma once

#include <set>

#include "engine/scene/Component.h"

namespace vosk {

class Character;

enum class AnimationEventType { Attacked, SkillAttacked };
enum class MarkerType { AttackSection, ObjectCreate, ExternalAnimation, OperateOther };

/// Receives the timed events of an actor's clips. On a model that is no actor, such as a preview, only the camera's
/// clip plays; hits, effects and sounds need the actor.
class CharacterAnimationEvent : public Component {
    VOSK_COMPONENT(CharacterAnimationEvent, Component)

public:
    void OnStart() override;

    void SetCharacter(Ref<Character> actor) { _characterObj = actor; }
    bool IsExistMarker(MarkerType marker) const { return _markers.contains(marker); }

private:
    void SetAnimationEvent(AnimationEventType type);
    void SkillAttacked();
    void AddEffect(std::string_view effectID);
    void AddAttachEffect(std::string_view effectID);
    void AddEffectOnTop(std::string_view effectID);
    void AddAttachEffectOnTop(std::string_view effectID);
    void PlaySound(std::string_view name);
    void PlayCameraAni(std::string clip);
    void ResetMarker() { _markers.clear(); }
    void AddMarker(MarkerType marker) { _markers.insert(marker); }
    void RemoveMarker(MarkerType marker) { _markers.erase(marker); }

    Ref<Character> _characterObj;
    float EffectScale = 1;
    std::set<MarkerType> _markers;
};

}  // namespace vosk
