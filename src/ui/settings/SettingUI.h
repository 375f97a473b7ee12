#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class GameSettingUI;
class SettingUI : public WindowUI {
    VOSK_COMPONENT(SettingUI, WindowUI)

public:
    static inline Ref<SettingUI> Instance;
    void OpenSettingUIShortCut(int mainTab) { VOSK_UNBUILT(); }
    bool IsSleepModeStarted() const {
        VOSK_UNBUILT();
        return {};
    }
    Ref<GameSettingUI> _gameSettingUI;
};

inline void SettingUI::Declare(ClassInfo&) {}

}  // namespace vosk
