#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The overlay that blocks input while a connection is being made.
class ConnectUI : public Component {
    VOSK_COMPONENT(ConnectUI, Component)

public:
    static inline Ref<ConnectUI> Instance;

    void OnCreate() override;
    void OnLateUpdate() override { ShowSpinner(); }
    void Show();
    void Hide() { SetActive(false); }

private:
    void ShowSpinner();

    Ref<SceneObject> _spinner;
};

}  // namespace vosk
