#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Sprite;

/// The control that ends sleep mode when it is held for a second.
class UnlockMode : public Component {
    VOSK_COMPONENT(UnlockMode, Component)

public:
    void OnUpdate() override;
    void OnDisable() override { OnMouseRelease(); }
    void UnlockSleepMode();

private:
    void OnMousePress();
    void OnMouseRelease();

    Ref<Sprite> Sprite_UnlockMode;
    bool isPressed = false;
    double _pressedTime = 0;
};

}  // namespace vosk
