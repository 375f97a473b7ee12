#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

struct QuestTableData;

class QuestUI : public WindowUI {
    VOSK_COMPONENT(QuestUI, WindowUI)

public:
    static inline Ref<QuestUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
    enum QuestUI_RedDot { kMainQuest_RedDot, kSubQuest_RedDot, kEvent_RedDot, kAchievement_RedDot };
    void ShowRedDot(QuestUI_RedDot dot) { VOSK_UNBUILT(); }
    void HideRedDot(QuestUI_RedDot dot) { VOSK_UNBUILT(); }
    void OnClick_Btn_Close() { VOSK_UNBUILT(); }
    /// What the quest asks for, by its clear type; empty for none, or when a row that it names is missing.
    static std::string GetQuestGoalText(const QuestTableData* row);
    /// The goal of the current main quest, and of the current scenario quest.
    std::string GetCurrentQuestProgressInfoString() const;
    std::string GetCurrentScenarioProgressInfoString() const;
};

inline void QuestUI::Declare(ClassInfo&) {}

}  // namespace vosk
