#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ProgressBar;

/// Covers the fetching of the interface scene.
class LoginLoadingUI : public Component {
    VOSK_COMPONENT(LoginLoadingUI, Component)

public:
    static inline Ref<LoginLoadingUI> Instance;

    void OnCreate() override { Hide(); }
    void OnUpdate() override;
    void Show();
    void Hide() { SetActive(false); }

private:
    Ref<ProgressBar> _progressBar;
};

}  // namespace vosk
