#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The player's place in the login queue.
class LoginWaitCountUI : public Component {
    VOSK_COMPONENT(LoginWaitCountUI, Component)

public:
    static inline Ref<LoginWaitCountUI> Instance;

    void Hide();
};

}  // namespace vosk
