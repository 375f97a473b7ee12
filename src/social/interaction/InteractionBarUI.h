#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;
class InteractionBarUI : public Component {
    VOSK_COMPONENT(InteractionBarUI, Component)

public:
    static inline Ref<InteractionBarUI> Instance;
    void Show(Character* target) { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
};

inline void InteractionBarUI::Declare(ClassInfo&) {}

}  // namespace vosk
