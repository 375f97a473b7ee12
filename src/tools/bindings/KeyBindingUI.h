#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;

/// A button that shows one binding of an action and, when pressed, waits for the key that replaces it.
class KeyBindingUI : public Component {
    VOSK_COMPONENT(KeyBindingUI, Component)

public:
    void OnLateUpdate() override;
    void Remap();

    Ref<Label> displayText;
    std::string keyName;
    bool useSecondary = false;
    bool beingBound = false;
};

}  // namespace vosk
