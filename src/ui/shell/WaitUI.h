#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The busy overlay.
class WaitUI : public Component {
    VOSK_COMPONENT(WaitUI, Component)

public:
    static inline Ref<WaitUI> Instance;

    void OnCreate() override { Hide(); }
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

}  // namespace vosk
