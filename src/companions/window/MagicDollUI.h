#pragma once

#include "companions/window/CompanionUI.h"

namespace vosk {

class MagicDollUI : public CompanionUI {
    VOSK_COMPONENT(MagicDollUI, CompanionUI)

public:
    static inline Ref<MagicDollUI> Instance;
};

inline void MagicDollUI::Declare(ClassInfo&) {}

}  // namespace vosk
