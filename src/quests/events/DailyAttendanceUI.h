#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class DailyAttendanceUI : public WindowUI {
    VOSK_COMPONENT(DailyAttendanceUI, WindowUI)

public:
    static inline Ref<DailyAttendanceUI> Instance;
    /// Asks for the check-in state, which the reply shows.
    void Show() override;
};

inline void DailyAttendanceUI::Declare(ClassInfo&) {}

}  // namespace vosk
