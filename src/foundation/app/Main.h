#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The application's entry component.
class Main : public Component {
    VOSK_COMPONENT(Main, Component)

public:
    static inline Ref<Main> Instance;

    void OnCreate() override;
    void QuitGame();
};

}  // namespace vosk
