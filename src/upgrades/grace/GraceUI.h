#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class GraceUI : public WindowUI {
    VOSK_COMPONENT(GraceUI, WindowUI)

public:
    static inline Ref<GraceUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
};

inline void GraceUI::Declare(ClassInfo&) {}

}  // namespace vosk
