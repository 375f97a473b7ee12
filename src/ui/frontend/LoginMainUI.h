#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The older login screen, which still cancels a withdrawal.
class LoginMainUI : public Component {
    VOSK_COMPONENT(LoginMainUI, Component)

public:
    static inline Ref<LoginMainUI> Instance;

    void Send_UnregistCancel();
};

}  // namespace vosk
