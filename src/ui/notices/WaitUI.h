#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Tween;

/// The busy overlay. Calls are not counted, and do nothing before the interface scene exists.
class WaitUI : public Component {
    VOSK_COMPONENT(WaitUI, Component)

public:
    static inline Ref<WaitUI> Instance;

    void OnCreate() override { SetActive(false); }
    void OnLateUpdate() override { ShowSpinner(); }

    static void Show();
    static void Hide();

private:
    void ShowSpinner();

    Ref<Tween> _spinner;
};

}  // namespace vosk
