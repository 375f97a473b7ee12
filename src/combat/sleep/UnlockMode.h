#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class UnlockMode : public Component {
    VOSK_COMPONENT(UnlockMode, Component)

public:
    static inline Ref<UnlockMode> Instance;
    void UnlockSleepMode() { VOSK_UNBUILT(); }
};

inline void UnlockMode::Declare(ClassInfo&) {}

}  // namespace vosk
