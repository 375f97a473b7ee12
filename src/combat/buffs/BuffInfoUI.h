#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class BuffInfoUI : public WindowUI {
    VOSK_COMPONENT(BuffInfoUI, WindowUI)

public:
    static inline Ref<BuffInfoUI> Instance;
};

inline void BuffInfoUI::Declare(ClassInfo&) {}

}  // namespace vosk
