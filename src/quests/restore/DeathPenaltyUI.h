#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class DeathPenaltyUI : public Component {
    VOSK_COMPONENT(DeathPenaltyUI, Component)

public:
    static inline Ref<DeathPenaltyUI> Instance;
    void HideRestartTip() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
};

inline void DeathPenaltyUI::Declare(ClassInfo&) {}

}  // namespace vosk
