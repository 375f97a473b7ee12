#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class SettingUI : public WindowUI {
    VOSK_COMPONENT(SettingUI, WindowUI)

public:
    static inline Ref<SettingUI> Instance;
    void OpenSettingUIShortCut(int mainTab) { VOSK_UNBUILT(); }
    bool IsSleepModeStarted() const {
        VOSK_UNBUILT();
        return {};
    }
};

inline void SettingUI::Declare(ClassInfo&) {}

}  // namespace vosk
