#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The movement pad and the action buttons.
class VirtualPadUI : public Component {
    VOSK_COMPONENT(VirtualPadUI, Component)

public:
    static inline Ref<VirtualPadUI> Instance;

    void SetAutoToggle(bool on);
};

}  // namespace vosk
