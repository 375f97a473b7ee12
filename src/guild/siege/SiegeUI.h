#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class SiegeUI : public WindowUI {
    VOSK_COMPONENT(SiegeUI, WindowUI)

public:
    static inline Ref<SiegeUI> Instance;
    bool IsCastellan() const {
        VOSK_UNBUILT();
        return {};
    }
    void Send_C2S_Siege_Info() { VOSK_UNBUILT(); }
};

inline void SiegeUI::Declare(ClassInfo&) {}

}  // namespace vosk
