#pragma once

#include "engine/scene/Component.h"
#include "foundation/util/Hook.h"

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
    /// While it answers true, the overlay holds the screen without its spinner; declared by the screen that enters.
    static inline Hook<bool()> HidesSpinner;

private:
    void ShowSpinner();

    Ref<Tween> _spinner;
};

}  // namespace vosk
