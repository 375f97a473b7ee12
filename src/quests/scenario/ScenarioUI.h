#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ScenarioUI : public WindowUI {
    VOSK_COMPONENT(ScenarioUI, WindowUI)

public:
    static inline Ref<ScenarioUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
    void HideRedDot(int chapter) { VOSK_UNBUILT(); }
    void UpdateSlot() { VOSK_UNBUILT(); }
    void OnClickClose() { VOSK_UNBUILT(); }
    int _eNowChapter = 101;
};

inline void ScenarioUI::Declare(ClassInfo&) {}

}  // namespace vosk
