#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class SiegeUI : public WindowUI {
    VOSK_COMPONENT(SiegeUI, WindowUI)

public:
    static inline Ref<SiegeUI> Instance;
};

inline void SiegeUI::Declare(ClassInfo&) {}

}  // namespace vosk
