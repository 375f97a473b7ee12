#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class PopupMessageLarge : public Component {
    VOSK_COMPONENT(PopupMessageLarge, Component)

public:
    static inline Ref<PopupMessageLarge> Instance;
    void Hide() { VOSK_UNBUILT(); }
};

inline void PopupMessageLarge::Declare(ClassInfo&) {}

}  // namespace vosk
