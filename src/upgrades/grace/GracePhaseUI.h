#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class GracePhaseUI : public Component {
    VOSK_COMPONENT(GracePhaseUI, Component)

public:
    static inline Ref<GracePhaseUI> Instance;
    void ReplaceMaterial(int index) { VOSK_UNBUILT(); }
};

inline void GracePhaseUI::Declare(ClassInfo&) {}

}  // namespace vosk
