#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Animation;
class Button;

/// A model shown in a window: a drag turns it, and it coasts to a stop; a tap plays its cheer, after which it stands
/// again. The panel that adds it places, scales and turns the model afterwards.
class UICharacter : public Component {
    VOSK_COMPONENT(UICharacter, Component)

public:
    static constexpr float MaxRotationValue = 5.0f;

    void OnCreate() override;
    void OnUpdate() override;

    /// The widget whose touches reach the model; the window's anchor of the model.
    void BindTouches(Button& surface);
    void PlayAnimation(std::string_view animationName);
    void OnCharacterClick();
    void OnCharacterMouseDown();
    void OnCharacterMouseUp() { _isMouseDown = false; }
    void SetCharacterLayer();
    void SetParticleScale(float uiChrSize);

    /// Degrees a frame.
    float TurnSpeed() const { return _rotY; }
    bool IsMouseDown() const { return _isMouseDown; }

private:
    void PlayStand();

    Ref<Animation> _animation;
    bool _isMouseDown = false;
    float _rotY = 0;
};

inline void UICharacter::Declare(ClassInfo&) {}

}  // namespace vosk
