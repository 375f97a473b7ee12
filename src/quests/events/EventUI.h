#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class EventUI : public WindowUI {
    VOSK_COMPONENT(EventUI, WindowUI)

public:
    static inline Ref<EventUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
};

inline void EventUI::Declare(ClassInfo&) {}

}  // namespace vosk
