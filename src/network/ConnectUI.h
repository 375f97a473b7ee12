#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The overlay that blocks input while a connection is being made.
class ConnectUI : public Component {
    VOSK_COMPONENT(ConnectUI, Component)

public:
    static inline Ref<ConnectUI> Instance;

    void OnCreate() override;
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

}  // namespace vosk
