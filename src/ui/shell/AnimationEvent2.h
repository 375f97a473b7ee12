#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Animation;

/// Receives the events of the clips that animate interface objects.
class AnimationEvent2 : public Component {
    VOSK_COMPONENT(AnimationEvent2, Component)

private:
    void PlaySound(std::string_view clipName);
    void AddAttachEffect(std::string_view id);
    void EndEffect();
    void Hide() { SetActive(false); }
    void CloseAchieveUnlock();
    void Ignore() {}

    Ref<SceneObject> _sprite_Bg;
    Ref<Animation> _achieveUnlockAnimation;
};

}  // namespace vosk
