#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class CreateCharacterUI : public Component {
    VOSK_COMPONENT(CreateCharacterUI, Component)

public:
    static inline Ref<CreateCharacterUI> Instance;
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
};

inline void CreateCharacterUI::Declare(ClassInfo&) {}

}  // namespace vosk
