#pragma once

#include "companions/window/CompanionUI.h"

namespace vosk {

class CharacterTransformUI : public CompanionUI {
    VOSK_COMPONENT(CharacterTransformUI, CompanionUI)

public:
    static inline Ref<CharacterTransformUI> Instance;
};

inline void CharacterTransformUI::Declare(ClassInfo&) {}

}  // namespace vosk
