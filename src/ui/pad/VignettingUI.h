#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// Darkens the edges of the screen on the maps that ask for it.
class VignettingUI : public Component {
    VOSK_COMPONENT(VignettingUI, Component)

public:
    static inline Ref<VignettingUI> Instance;

    void OnCreate() override { Hide(); }

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

inline void VignettingUI::Declare(ClassInfo&) {}

}  // namespace vosk
