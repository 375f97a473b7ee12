#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The HUD.
class MainUI : public Component {
    VOSK_COMPONENT(MainUI, Component)

public:
    static inline Ref<MainUI> Instance;

    void ShowRestartMessageBoxOnlyOkButton();

    /// The player is in the world and logged in.
    bool IsLogin = false;
};

}  // namespace vosk
