#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Animation;

/// Receives the events of the clips that animate interface objects: it plays their sounds, attaches their effects to a
/// bone, and hides the object or plays the achievement banner's closing clip when a clip says so.
class InterfaceAnimationEvent : public Component {
    VOSK_COMPONENT(InterfaceAnimationEvent, Component)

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
