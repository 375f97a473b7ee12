#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class UnlockMode;
class SleepModeUI : public Component {
    VOSK_COMPONENT(SleepModeUI, Component)

public:
    static inline Ref<SleepModeUI> Instance;
    void Hide() { VOSK_UNBUILT(); }
    Ref<UnlockMode> _unlockMode;
};

inline void SleepModeUI::Declare(ClassInfo&) {}

}  // namespace vosk
