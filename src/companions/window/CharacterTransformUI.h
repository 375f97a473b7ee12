#pragma once

#include "companions/window/CompanionUI.h"

namespace vosk {

struct TransformTableData;

class CharacterTransformUI : public CompanionUI {
    VOSK_COMPONENT(CharacterTransformUI, CompanionUI)

public:
    static inline Ref<CharacterTransformUI> Instance;
    /// The card that the window shows, or null.
    const TransformTableData* SelectedCard() const {
        VOSK_UNBUILT();
        return nullptr;
    }
};

inline void CharacterTransformUI::Declare(ClassInfo&) {}

}  // namespace vosk
