#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class QuestUI : public WindowUI {
    VOSK_COMPONENT(QuestUI, WindowUI)

public:
    static inline Ref<QuestUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
    enum QuestUI_RedDot { kMainQuest_RedDot, kSubQuest_RedDot, kEvent_RedDot, kAchievement_RedDot };
    void ShowRedDot(QuestUI_RedDot dot) { VOSK_UNBUILT(); }
    void HideRedDot(QuestUI_RedDot dot) { VOSK_UNBUILT(); }
    void OnClick_Btn_Close() { VOSK_UNBUILT(); }
    std::string GetCurrentQuestProgressInfoString() const {
        VOSK_UNBUILT();
        return {};
    }
    std::string GetCurrentScenarioProgressInfoString() const {
        VOSK_UNBUILT();
        return {};
    }
};

inline void QuestUI::Declare(ClassInfo&) {}

}  // namespace vosk
