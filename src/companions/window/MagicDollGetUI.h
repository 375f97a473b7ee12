#pragma once

#include "companions/window/CompanionGetUI.h"

namespace vosk {

class MagicDollGetUI : public CompanionGetUI {
    VOSK_COMPONENT(MagicDollGetUI, CompanionGetUI)

public:
    static inline Ref<MagicDollGetUI> Instance;
};

inline void MagicDollGetUI::Declare(ClassInfo&) {}

}  // namespace vosk
