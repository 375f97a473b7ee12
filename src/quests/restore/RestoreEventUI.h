#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class RestoreEventUI : public WindowUI {
    VOSK_COMPONENT(RestoreEventUI, WindowUI)

public:
    static inline Ref<RestoreEventUI> Instance;
    using WindowUI::Show;
    void Show(int mainTab) { VOSK_UNBUILT(); }
};

inline void RestoreEventUI::Declare(ClassInfo&) {}

}  // namespace vosk
