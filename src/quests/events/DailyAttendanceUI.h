#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class DailyAttendanceUI : public WindowUI {
    VOSK_COMPONENT(DailyAttendanceUI, WindowUI)

public:
    static inline Ref<DailyAttendanceUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
};

inline void DailyAttendanceUI::Declare(ClassInfo&) {}

}  // namespace vosk
