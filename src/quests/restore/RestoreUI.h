#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class RestoreUI : public WindowUI {
    VOSK_COMPONENT(RestoreUI, WindowUI)

public:
    static inline Ref<RestoreUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
};

inline void RestoreUI::Declare(ClassInfo&) {}

}  // namespace vosk
